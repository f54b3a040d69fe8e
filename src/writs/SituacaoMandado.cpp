/*
 * Maps a document group to its delivery and return movement types; unlisted groups, 0 included,
 * get 115 and 105.
 */
#include "writs/SituacaoMandado.h"

namespace mandado {

MovimentosDoGrupo MovimentosDoGrupoDocumento(int grupo) {
    switch (grupo) {
        case 2:
        case 30:
            return {985, 106};
        case 8:
        case 16:
        case 17:
            return {987, 112};
        default:
            return {115, 105};
    }
}

}  // namespace mandado
