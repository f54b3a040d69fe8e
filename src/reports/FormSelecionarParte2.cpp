#include "reports/FormSelecionarParte2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <memory>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "platform/Mensagens.h"
#include "reports/FormRelatorioOrigemTipificacao.h"

namespace {

// Natural and legal persons whose name starts with the typed text, at most
// 500 of each, with their first document.
const QString kSqlPartes = QStringLiteral(
    "select intParteId, strParte, tipoParte, Documento from (\n"
    " (select pa.intParteId, pa.strParte, 'Pessoa Física'::text as tipoParte, doc.Documento\n"
    "    from tblParte pa\n"
    "    join tblParteFisica pf on pf.intParteId = pa.intParteId\n"
    "    left join lateral (select td.strSiglaDocumento || ': ' || d.strDocumento as Documento\n"
    "                         from tblParteDocumento d\n"
    "                         join tblTipoDocumento td\n"
    "                           on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "                        where d.intParteId = pa.intParteId\n"
    "                        order by d.intTipoDocumentoId, d.intParteDocumentoId\n"
    "                        limit 1) doc on true\n"
    "   where fnNormalizarNome(pa.strParte) like fnNormalizarNome(:strParte1) || '%'\n"
    "   order by pa.strParte, pa.intParteId\n"
    "   limit 500)\n"
    " union all\n"
    " (select pa.intParteId, pa.strParte, 'Pessoa Jurídica'::text, doc.Documento\n"
    "    from tblParte pa\n"
    "    join tblParteJuridica pj on pj.intParteId = pa.intParteId\n"
    "    left join lateral (select td.strSiglaDocumento || ': ' || d.strDocumento as Documento\n"
    "                         from tblParteDocumento d\n"
    "                         join tblTipoDocumento td\n"
    "                           on td.intTipoDocumentoId = d.intTipoDocumentoId\n"
    "                        where d.intParteId = pa.intParteId\n"
    "                        order by d.intTipoDocumentoId, d.intParteDocumentoId\n"
    "                        limit 1) doc on true\n"
    "   where fnNormalizarNome(pa.strParte) like fnNormalizarNome(:strParte2) || '%'\n"
    "   order by pa.strParte, pa.intParteId\n"
    "   limit 500)\n"
    ") partes\n"
    "order by strParte, intParteId");

}  // namespace

TFormSelecionarParte2::TFormSelecionarParte2(QWidget* dono) : TFormSelecionarParte(dono) {
    setObjectName(QStringLiteral("FormSelecionarParte2"));
    Titulo->setText(QStringLiteral("Tipificação da parte em Processos Criminais"));
    chkSomenteVara->setChecked(false);
    chkSomenteVara->hide();
    chkTodosStatus->setChecked(true);
    pnlStatus->hide();
}

void TFormSelecionarParte2::PrepararPesquisa(const QString& nome) {
    SqlPartes->Close();
    SqlPartes->setSql(kSqlPartes);
    SqlPartes->ParamByName("strParte1") = nome;
    SqlPartes->ParamByName("strParte2") = nome;
}

void TFormSelecionarParte2::btnImprimirClick() {
    int parteId = 0;
    if (!ParteSelecionada(parteId)) {
        MensagemAviso(
            QStringLiteral("Por favor, selecione uma parte para impressão do relatório."));
        return;
    }
    const relatorios_partes::Polo polo = PoloEscolhido();
    Imprimir([parteId, polo] {
        auto relatorio = std::make_unique<TFormRelatorioOrigemTipificacao>();
        relatorio->Preparar(parteId, polo);
        return relatorio;
    });
}
