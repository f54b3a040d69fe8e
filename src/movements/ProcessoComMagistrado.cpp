#include "movements/ProcessoComMagistrado.h"

#include <exception>

#include "framework/Sessao.h"
#include "framework/Vocabulario.h"

bool ProcessoComMagistrado(int processoId) {
    TSessao& sessao = Sessao();
    if (sessao.PerfilId != perfil::Magistrado || processoId <= 0) return false;
    try {
        Query consulta(sessao.Conexao,
                       QStringLiteral("select fnProcessoComMagistrado(:intMunicipioComarcaId, "
                                      ":intProcessoId) as bolComMagistrado"));
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.ParamByName("intProcessoId") = processoId;
        consulta.Open();
        return !consulta.IsEmpty() && consulta.FieldByName("bolComMagistrado").AsBoolean();
    } catch (const std::exception&) {
        // Asked on the way into a form: "not with the judge" only leaves the
        // sector rule in place, and a lost connection is reported by the next
        // statement the user runs.
        return false;
    }
}
