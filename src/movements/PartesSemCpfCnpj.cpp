/*
 * Offers to complete the record of each party of a case that has no CPF/CNPJ, one party at a time.
 * PerguntarPartesSemCpfCnpj reads the document rows, has ParteSemCpfCnpj pick a party from them,
 * asks the user and opens that party's record, then starts again with fresh rows.
 */
#include "movements/PartesSemCpfCnpj.h"

#include <QHash>

#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/AberturasCadastroParte.h"

namespace {

// clang-format off
const QString kSqlDocumentosDasPartes = QStringLiteral(
    "select pp.intParteId, coalesce(d.intTipoDocumentoId, 0) as intTipoDocumentoId\n"
    "  from tblProcessoParte pp\n"
    "  join tblParte p on p.intParteId = pp.intParteId\n"
    "  left join tblParteDocumento d on d.intParteId = p.intParteId\n"
    " where pp.intProcessoId = :intProcessoId and pp.intMunicipioComarcaId = :intMunicipioComarcaId\n"
    "   and pp.bolParteExcluida = 'N'\n"
    " order by pp.intProcessoParteId, d.intParteDocumentoId");
// clang-format on

}  // namespace

// Returns the last party in row order with no document of type 1 or 2 and not yet offered, or 0.
// With rows (7,0), (8,3), (8,1), (9,0) it gives 9, then 7 once 9 is offered, then 0.
int ParteSemCpfCnpj(const QList<DocumentoDeParte>& linhas, const QSet<int>& oferecidas) {
    QHash<int, bool> temCpfCnpj;
    for (const DocumentoDeParte& linha : linhas) {
        // A new entry starts false, and one matching row is enough to keep it true.
        bool& tem = temCpfCnpj[linha.parte];
        tem = tem || linha.tipoDocumento == 1 || linha.tipoDocumento == 2;
    }
    for (auto it = linhas.crbegin(); it != linhas.crend(); ++it)
        if (!temCpfCnpj.value(it->parte) && !oferecidas.contains(it->parte)) return it->parte;
    return 0;
}

// A party without documents still yields a row, with type 0, thanks to the left join.
QList<DocumentoDeParte> LerDocumentosDasPartes(Conexao& conexao, int comarca, int processo) {
    Query consulta(conexao, kSqlDocumentosDasPartes);
    consulta.ParamByName("intProcessoId") = processo;
    consulta.ParamByName("intMunicipioComarcaId") = comarca;
    consulta.Open();
    QList<DocumentoDeParte> linhas;
    for (consulta.First(); !consulta.Eof(); consulta.Next())
        linhas.append({consulta.FieldByName("intParteId").AsInteger(),
                       consulta.FieldByName("intTipoDocumentoId").AsInteger()});
    return linhas;
}

void PerguntarPartesSemCpfCnpj(QWidget* dono, int comarca, int processo) {
    if (processo <= 0) return;
    QSet<int> oferecidas;
    for (;;) {
        const int parte = ParteSemCpfCnpj(
            LerDocumentosDasPartes(Sessao().Conexao, comarca, processo), oferecidas);
        if (parte == 0) return;
        // Any answer but yes ends the questions for the remaining parties too.
        if (MessageDlg(QStringLiteral("Este processo possui partes sem CPF/CNPJ cadastrados. "
                                      "Deseja informa-los agora?"),
                       TipoMensagem::Confirmacao, Botoes::SimNao) != Resposta::Sim)
            return;
        // Keeps a party left without the document from being offered again, which also lets the
        // loop end.
        oferecidas.insert(parte);
        AbrirCadastroDaParte(dono, parte);
    }
}
