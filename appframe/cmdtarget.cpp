/*
 * Finds message-map entries along a class's chain of maps and runs command handlers found there.
 */
#include "cmdtarget.h"

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const MessageMap* CCmdTarget::GetThisMessageMap() {
  // The root table holds only the terminator, so a search ends here empty-handed.
  static const MessageMapEntry entries[] = {{0, 0, 0, nullptr}};
  static const MessageMap map = {nullptr, entries};
  return &map;
}

const MessageMap* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const MessageMapEntry* FindMessageEntry(const MessageMap* pMap, UINT nMessage, UINT nCode,
                                        UINT nID) {
  for (; pMap; pMap = pMap->pfnGetBaseMap ? pMap->pfnGetBaseMap() : nullptr) {
    // Each map is scanned to its zero terminator before its base map, so a derived class's entry
    // wins.
    for (const MessageMapEntry* e = pMap->lpEntries; e->nMessage != 0; ++e) {
      if (e->nMessage != nMessage) continue;
      // Commands must match both id and code; other messages match on the message alone.
      if (nMessage == WM_COMMAND && (e->nID != nID || e->nCode != nCode)) continue;
      return e;
    }
  }
  return nullptr;
}

bool CCmdTarget::OnCmdMsg(UINT nID, UINT nCode) {
  const MessageMapEntry* e = FindMessageEntry(GetMessageMap(), WM_COMMAND, nCode, nID);
  LRESULT ignored = 0;
  // The handler's result value is dropped; only whether it handled the command counts.
  return e && e->pfnHandler(this, MAKEWPARAM(nID, nCode), 0, &ignored);
}
