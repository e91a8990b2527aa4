#pragma once

namespace content {

// One register function a template, each in content/Prefabs/<resource path>.cpp.
void RegisterClickTutorialPrefab();
void RegisterLoadingGUIPrefab();
void RegisterNotifyGUIBrk_QvPrefab();
void RegisterNotiAreaGUIBrk_QvPrefab();
void RegisterLoadWorldGUIBrk_QvPrefab();

}  // namespace content
