// Base object and run-time class information: each class that declares itself dynamic
// can name its class and its base, and objects can be asked whether they are of a kind.
#pragma once

#ifndef UNICODE
#error "appframe is a UTF-16 framework: build with -DUNICODE -D_UNICODE"
#endif

#include <windows.h>

class CObject;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;                        // 0xFFFF: the class is not serialisable
  CObject* (*m_pfnCreateObject)();       // null: no dynamic creation
  const CRuntimeClass* m_pBaseClass;

  // True when this class is pBaseClass or derives from it.
  bool IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
};

class CObject {
 public:
  static const CRuntimeClass classCObject;
  virtual const CRuntimeClass* GetRuntimeClass() const;
  virtual ~CObject() = default;

  // True when the object's class is pClass or one of its descendants.
  bool IsKindOf(const CRuntimeClass* pClass) const;

 protected:
  CObject() = default;
  CObject(const CObject&) = delete;
  CObject& operator=(const CObject&) = delete;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name)                   \
 public:                                              \
  static const CRuntimeClass class##class_name;       \
  const CRuntimeClass* GetRuntimeClass() const override;

#define IMPLEMENT_DYNAMIC(class_name, base_class_name)                               \
  const CRuntimeClass class_name::class##class_name = {                              \
      #class_name, sizeof(class_name), 0xFFFF, nullptr, RUNTIME_CLASS(base_class_name)}; \
  const CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }
