# The system headers that nearly every file needs.
set(RIBBON_COMMON_HEADERS
    <algorithm> <array> <cmath> <coroutine> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
    <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

set(RIBBON_QT_HEADERS <QPainter> <QQmlEngine> <QQuickItem> <QQuickWindow>)

# Makes the folder `name` a library of all the sources below it.
#
# Its headers are included as "name/...", through a link that only the layers built on it can see. An include that
# points the wrong way therefore fails to compile.
function(ribbon_layer name)
    set(folder ${CMAKE_CURRENT_SOURCE_DIR}/${name})
    set(view ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${view})
    file(CREATE_LINK ${folder} ${view}/${name} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${view})
    target_precompile_headers(${name} PRIVATE ${RIBBON_COMMON_HEADERS})
endfunction()
