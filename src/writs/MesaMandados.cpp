/*
 * Builds the widgets the writ desks share and runs single steps of the bundle engine for them. A
 * desk lays out its chooser and grids under a Qt parent, which owns them, and AbrirOficiais then
 * fills the chooser for the session's district and office. For a bundle step, ParametrosDoPasso
 * binds the call, PassoDoLote runs it and decides whether it is kept, and MostrarPassoRecusado
 * tells the user of a refusal.
 */
#include "writs/MesaMandados.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "platform/db/Transacao.h"
#include "writs/FormEscolherExpediente.h"

namespace mesamandados {

GradeTitulada Grade(QWidget* pai, const QString& nome, const QString& titulo, TDataSource* fonte,
                    const QStringList& colunas, bool varias) {
    auto* grupo = new QGroupBox(titulo, pai);
    grupo->setObjectName(QStringLiteral("grp") + nome);
    auto* layout = new QVBoxLayout(grupo);
    if (varias)
        layout->addWidget(Rotulo(grupo, nome + QStringLiteral("Dica"),
                                 QStringLiteral("{Pressione espaço para selecionar}")));
    auto* grade = new TwwDBGrid(grupo, nome);
    grade->SetSelected(colunas);
    grade->SetDataSource(fonte);
    grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    // MultiSelection toggles a row without Ctrl, so rows picked earlier stay picked.
    grade->setSelectionMode(varias ? QAbstractItemView::MultiSelection
                                   : QAbstractItemView::SingleSelection);
    layout->addWidget(grade, 1);
    return {grupo, grade};
}

TwwDBLookupCombo* Escolha(QWidget* pai, const QString& nome, const QString& chave,
                          const QString& coluna) {
    auto* escolha = new TwwDBLookupCombo(pai, nome);
    escolha->Tag = 1;
    escolha->LookupField = chave;
    escolha->Selected = {coluna};
    return escolha;
}

TwwDBLookupCombo* OficialNoTopo(QWidget* pai, QGridLayout* corpo) {
    TwwDBLookupCombo* oficial =
        Escolha(pai, QStringLiteral("intOficialJusticaId"), QStringLiteral("intOficialJusticaId"),
                QStringLiteral("strOficialJustica\t50\tOficial de Justiça"));
    QLabel* rotulo =
        Rotulo(pai, QStringLiteral("lblOficialJustica"), QStringLiteral("Oficial de Justiça:"));
    rotulo->setBuddy(oficial);
    corpo->addWidget(rotulo, 0, 0);
    corpo->addWidget(oficial, 1, 0);
    return oficial;
}

void AbrirOficiais(TADOQuery& oficiais, TwwDBLookupCombo& escolha, const TSessao& sessao,
                   int inicial) {
    // Closed first so that Open runs again with the new district and office.
    oficiais.Close();
    oficiais.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    oficiais.ParamByName("intCartorioId") = sessao.CartorioId;
    oficiais.Open();
    escolha.DefinirConsulta(oficiais);
    // An `inicial` of zero or less picks the first row; with no rows the choice is left untouched.
    if (inicial > 0)
        escolha.SetLookupValue(QString::number(inicial));
    else if (!oficiais.IsEmpty())
        escolha.SetLookupValue(oficiais.FieldByName("intOficialJusticaId").AsString());
}

void AbrirConsultaMandados(QWidget* dono) {
    TFormModelo::Criar<TFormEscolherExpediente>(dono)->exec();
}

void ParametrosDoPasso(Query& passo, int lote, int mandado) {
    TSessao& sessao = Sessao();
    // Steps differ in what they take: one that clears open bundles has neither bundle nor writ.
    // District and user are bound unguarded, so a step must have both.
    if (passo.FindParam("intTransferenciaLoteId"))
        passo.ParamByName("intTransferenciaLoteId") = lote;
    if (passo.FindParam("intMandadoId")) passo.ParamByName("intMandadoId") = mandado;
    passo.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    passo.ParamByName("intUsuarioId") = sessao.UsuarioId;
}

void MostrarPassoRecusado(const RespostaProcedimento& resposta) {
    if (resposta.erro == kLoteDeOutro)
        MensagemAviso(resposta.mensagem);
    else
        MensagemInformacao(resposta.mensagem);
}

// Test `falhou` before `erro`: if Confirmar throws, `erro` already holds 0 or 3 though the step
// failed.
RespostaProcedimento PassoDoLote(Query& chamada) {
    RespostaProcedimento r;
    try {
        Transacao transacao(Sessao().Conexao);
        chamada.Open();
        r.erro = chamada.FieldByName("erro").AsInteger();
        r.mensagem = chamada.FieldByName("MSG").AsString();
        // Answers 0 and 3 are confirmed; 2, 4 and 5 reach the end of the block unconfirmed.
        if (r.erro == 0 || r.erro == kLoteReivindicado) transacao.Confirmar();
    } catch (const std::exception& e) {
        r.falhou = true;
        r.falha = TextoFalha(e);
    }
    return r;
}

}  // namespace mesamandados
