# cmake -DCPACK=... -DBUILD_DIR=... -DOUT_DIR=... -P CheckPackage.cmake
file(REMOVE_RECURSE "${OUT_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB -B "${OUT_DIR}"
  WORKING_DIRECTORY "${BUILD_DIR}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cpack failed:\n${output}")
endif()
file(GLOB packages "${OUT_DIR}/*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${packages}")
endif()

execute_process(COMMAND dpkg-deb -c "${packages}" OUTPUT_VARIABLE contents COMMAND_ERROR_IS_FATAL ANY)
foreach(file usr/bin/zr9man usr/bin/zr9man-cli usr/share/applications/zr9man.desktop
             usr/share/icons/hicolor/128x128/apps/zr9man.png
             usr/share/man/man1/zr9man.1.gz usr/share/man/man1/zr9man-cli.1.gz
             usr/share/bash-completion/completions/zr9man-cli
             usr/share/zsh/vendor-completions/_zr9man-cli
             usr/share/fish/vendor_completions.d/zr9man-cli.fish
             usr/share/zr9man/zr9man-cli-names.awk
             usr/share/metainfo/org.example.zr9man.metainfo.xml
             usr/share/doc/zr9man/copyright usr/share/doc/zr9man/changelog.gz)
  if(NOT contents MATCHES " \\./${file}\n")
    message(FATAL_ERROR "the package lacks ${file}:\n${contents}")
  endif()
endforeach()

# The icon theme's sizes, and the drawing for any other size.
foreach(size 16 24 32 48 64 128 256)
  if(NOT contents MATCHES " \\./usr/share/icons/hicolor/${size}x${size}/apps/zr9man\\.png\n")
    message(FATAL_ERROR "the package lacks the icon of ${size} pixels:\n${contents}")
  endif()
endforeach()
if(NOT contents MATCHES " \\./usr/share/icons/hicolor/scalable/apps/zr9man\\.svg\n")
  message(FATAL_ERROR "the package lacks the scalable icon:\n${contents}")
endif()

execute_process(COMMAND dpkg-deb -f "${packages}" Depends OUTPUT_VARIABLE depends
  COMMAND_ERROR_IS_FATAL ANY)
foreach(dependency libqt6widgets6 libqt6gui6 libqt6core6 qt6-qpa-plugins)
  if(NOT depends MATCHES "${dependency}")
    message(FATAL_ERROR "the package does not depend on ${dependency}: ${depends}")
  endif()
endforeach()

# The menu entry asks for the game folder, since the menu gives no working directory.
execute_process(COMMAND dpkg-deb -x "${packages}" "${OUT_DIR}/root" COMMAND_ERROR_IS_FATAL ANY)
file(READ "${OUT_DIR}/root/usr/share/applications/zr9man.desktop" entry)
foreach(line "Exec=zr9man --choose-folder" "Icon=zr9man" "Categories=Game;")
  string(FIND "${entry}" "${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the menu entry lacks \"${line}\":\n${entry}")
  endif()
endforeach()
# The version the window shows, and a maintainer who can be written to.
execute_process(COMMAND dpkg-deb -f "${packages}" Version Maintainer OUTPUT_VARIABLE fields
  COMMAND_ERROR_IS_FATAL ANY)
if(NOT fields MATCHES "Version: 0\\.3i\n" OR NOT fields MATCHES "Maintainer: [^\n]+ <[^@>]+@[^>]+>\n")
  message(FATAL_ERROR "the package's fields: ${fields}")
endif()
message(STATUS "${packages}: ${depends}")
