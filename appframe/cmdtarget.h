// Message maps and the command target. A class's message map is a static table of entries,
// chained to its base class's map; a window looks a message up from its own class upwards.
#pragma once

#include "object.h"

class CCmdTarget;

// Calls the bound member for one message; true when it handled it, with *pResult set.
using MessageHandler = bool (*)(CCmdTarget* pTarget, WPARAM wParam, LPARAM lParam,
                                LRESULT* pResult);

struct MessageMapEntry {
  UINT nMessage;          // 0 ends the table
  UINT nCode;             // WM_COMMAND: the notification code (0 = BN_CLICKED or a menu command)
  UINT nID;               // WM_COMMAND: the control or command id
  MessageHandler pfnHandler;
};

struct MessageMap {
  const MessageMap* (*pfnGetBaseMap)();   // null at the top of the chain
  const MessageMapEntry* lpEntries;
};

// The first entry for this message (and, for WM_COMMAND, this id and code) in the map chain.
const MessageMapEntry* FindMessageEntry(const MessageMap* pMap, UINT nMessage, UINT nCode,
                                        UINT nID);

class CCmdTarget : public CObject {
  DECLARE_DYNAMIC(CCmdTarget)

 public:
  virtual const MessageMap* GetMessageMap() const;

  // Runs the handler of command nID with notification nCode; false when the map has none.
  bool OnCmdMsg(UINT nID, UINT nCode);

 protected:
  static const MessageMap* GetThisMessageMap();
};

#define DECLARE_MESSAGE_MAP()                       \
 protected:                                         \
  static const MessageMap* GetThisMessageMap();     \
                                                    \
 public:                                            \
  const MessageMap* GetMessageMap() const override;

#define BEGIN_MESSAGE_MAP(theClass, baseClass)                                      \
  const MessageMap* theClass::GetMessageMap() const { return GetThisMessageMap(); } \
  const MessageMap* theClass::GetThisMessageMap() {                                 \
    typedef theClass ThisClass;                                                     \
    typedef baseClass TheBaseClass;                                                 \
    static const MessageMapEntry entries[] = {

#define END_MESSAGE_MAP()                                                     \
      {0, 0, 0, nullptr}};                                                    \
    static const MessageMap map = {&TheBaseClass::GetThisMessageMap, entries}; \
    return &map;                                                              \
  }

// Adapters from a message's parameters to the member handler's signature.
namespace appframe {

template <class T, auto F>
bool CallVoid(CCmdTarget* t, WPARAM, LPARAM, LRESULT* r) {
  (static_cast<T*>(t)->*F)();
  *r = 0;
  return true;
}

template <class T, auto F>
bool CallRaw(CCmdTarget* t, WPARAM w, LPARAM l, LRESULT* r) {
  *r = (static_cast<T*>(t)->*F)(w, l);
  return true;
}

template <class T, auto F>
bool CallReturningHandle(CCmdTarget* t, WPARAM, LPARAM, LRESULT* r) {
  *r = reinterpret_cast<LRESULT>((static_cast<T*>(t)->*F)());
  return true;
}

}  // namespace appframe

// void OnXxx(): a menu command or a button click.
#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, (id), &appframe::CallVoid<ThisClass, memberFxn>},
#define ON_BN_CLICKED(id, memberFxn) \
  {WM_COMMAND, BN_CLICKED, (id), &appframe::CallVoid<ThisClass, memberFxn>},
// LRESULT OnXxx(WPARAM, LPARAM): any message, raw.
#define ON_MESSAGE(message, memberFxn) {(message), 0, 0, &appframe::CallRaw<ThisClass, memberFxn>},
// void OnPaint()
#define ON_WM_PAINT() {WM_PAINT, 0, 0, &appframe::CallVoid<ThisClass, &ThisClass::OnPaint>},
// HCURSOR OnQueryDragIcon()
#define ON_WM_QUERYDRAGICON() \
  {WM_QUERYDRAGICON, 0, 0, &appframe::CallReturningHandle<ThisClass, &ThisClass::OnQueryDragIcon>},
