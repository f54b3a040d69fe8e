/*
 * Builds the detail panels of a movement, shows and fills the ones its type calls for, and copies
 * what was entered into the data of the batch recording. The constructor creates the panels hidden
 * and indexes them in paineis_ by Painel. For a new type, OcultarTodos must run before
 * MostrarDoTipo, which only shows; CarregarListas then queries the lists those panels need. The
 * handlers keep dependent controls in step with a choice, so that Campo, LinhaTopo and Preencher
 * can read the controls directly. Hidden controls may still hold old values, so the reading
 * methods take the type's flags and use them to decide what counts.
 */
#include "movements/PaineisMovimento.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/FormatosSessao.h"
#include "framework/Sessao.h"
#include "framework/Vocabulario.h"
#include "movements/GravacaoMovimento.h"
#include "movements/GravacaoMovimentoLote.h"
#include "movements/MovimentacaoSql.h"
#include "platform/Mensagens.h"

using namespace SqlMovimentacao;

namespace {

// Shared by SetorDestinoMudou, for the automatic sector, and DeclinioClicado, for a ticked
// declination, so both routes warn in the same words.
const QString kAvisoBaixa =
    QStringLiteral("*** ATENÇÃO: Esta Movimentação ocasionará baixa automatica do processo.");

// Set as a property on each frame made by NovoPainel. The nested pnlOab is a plain QFrame and does
// not carry it.
constexpr int kTagPainel = 128;
// Turns the judge panel into a clerk panel: other rows in intjuizid, another label, and another
// field filled by Preencher.
constexpr int kTipoSecretario = 11383;
constexpr int kTipoPeticao = 85;
constexpr int kTipoDocumentoMandado = 581;  // a document joined to the case
// The only type whose act panel shows the book and page fields.
constexpr int kTipoPublicacao = 92;
// This type and the next choose which statement PesquisarApenso checks the appended case with.
constexpr int kTipoApensamento = 135;
constexpr int kTipoDesapensamento = 137;
constexpr int kTipoEntregaCarga = 493;

// Exact comparison: a lower-case "s", a blank or a missing column value all count as no.
bool Sim(const QString& valor) {
    return valor == QLatin1String("S");
}

// The frame starts hidden and is not registered here. Each caller must also insert it into
// paineis_, otherwise OcultarTodos would pass over it and it would stay on screen after a change
// of type.
QFrame* NovoPainel(QWidget* pai, const QString& nome) {
    auto* painel = new QFrame(pai);
    painel->setObjectName(nome);
    painel->setProperty("Tag", kTagPainel);
    painel->setFrameShape(QFrame::StyledPanel);
    painel->hide();
    return painel;
}

}  // namespace

// Each entry of colunas is a field name, a width and a heading separated by tabs, as in
// "strSetor\t40\tSetor". chave is the field whose value LookupValue gives back, so it must be a
// column of the statement later used to fill the list.
TwwDBLookupCombo* NovaLista(QWidget* pai, const QString& nome, const QString& chave,
                            const QStringList& colunas) {
    auto* lista = new TwwDBLookupCombo(pai, nome);
    lista->LookupField = chave;
    lista->Selected = colunas;
    return lista;
}

// Runs the statement and replaces the rows of the list while keeping the user's choice. It can
// therefore be called again on a list already in use, for example when the same type is loaded for
// another case.
void PreencherLista(TwwDBLookupCombo* lista, const QString& sql,
                    const QList<QPair<const char*, QVariant>>& parametros) {
    Query consulta(Sessao().Conexao, sql);
    for (const auto& [nome, valor] : parametros) consulta.ParamByName(nome) = valor;
    consulta.Open();
    // The key is read before the new rows go in and put back after them, so the choice does not
    // depend on what DefinirConsulta does to it. A key that is no longer among the rows is caught
    // later by Campo, which also asks for a display text.
    const QString valor = lista->LookupValue();
    lista->DefinirConsulta(consulta);
    lista->SetLookupValue(valor);
}

// Creates the controls in a fixed order and wires the reactions that need no case number. Handlers
// that do need one, such as DocumentoMudou, DeclinioClicado and PesquisarApenso, are left for the
// owner to call with it.
TPaineisMovimento::TPaineisMovimento(QWidget* pai, TEventosControles& eventos) {
    auto grade = [](QFrame* painel) { return new QGridLayout(painel); };

    pnlJuiz = NovoPainel(pai, QStringLiteral("pnlJuiz"));
    auto* juiz = grade(pnlJuiz);
    lblJuiz = Rotulo(pnlJuiz, QStringLiteral("lblJuiz"), QStringLiteral("Juiz(a)"));
    intjuizid = NovaLista(
        pnlJuiz, QStringLiteral("intjuizid"), QStringLiteral("intJuizId"),
        {QStringLiteral("strJuiz\t40\tJuiz"), QStringLiteral("strTipoSituacaoJuiz\t20\tSituação")});
    // Takes the place of the list when a clerk's movement is only being consulted; CarregarJuizes
    // decides which of the two is seen.
    strEscrivao = new TEdit(pnlJuiz, QStringLiteral("strEscrivao"));
    strEscrivao->setReadOnly(true);
    strEscrivao->hide();
    chkCadastrarAudiencia = new TCheckBox(pnlJuiz, QStringLiteral("chkCadastrarAudiencia"),
                                          QStringLiteral("Cadastrar audiência"));
    juiz->addWidget(lblJuiz, 0, 0);
    juiz->addWidget(intjuizid, 0, 1);
    // Same grid cell as intjuizid, so the two must never be visible together. CarregarJuizes and
    // DeclinioClicado set both visibilities for this reason.
    juiz->addWidget(strEscrivao, 0, 1);
    juiz->addWidget(chkCadastrarAudiencia, 1, 1);
    paineis_.insert(Painel::Juiz, pnlJuiz);

    pnlSetorDestino = NovoPainel(pai, QStringLiteral("pnlSetorDestino"));
    auto* setor = grade(pnlSetorDestino);
    intSetorDestinoId =
        NovaLista(pnlSetorDestino, QStringLiteral("intSetorDestinoId"),
                  QStringLiteral("intSetorId"), {QStringLiteral("strSetor\t40\tSetor")});
    BolDeclinioCompetencia =
        new TCheckBox(pnlSetorDestino, QStringLiteral("BolDeclinioCompetencia"),
                      QStringLiteral("Declínio de Competência"));
    // Stays hidden until SetorDestinoMudou meets a sector that allows it.
    BolDeclinioCompetencia->hide();
    lblAviso = Rotulo(pnlSetorDestino, QStringLiteral("lblAviso"), {});
    lblAviso->setWordWrap(true);
    lblAviso->setStyleSheet(QStringLiteral("color: red"));
    setor->addWidget(
        Rotulo(pnlSetorDestino, QStringLiteral("lblSetorDestino"), QStringLiteral("Setor Destino")),
        0, 0);
    setor->addWidget(intSetorDestinoId, 0, 1);
    setor->addWidget(BolDeclinioCompetencia, 1, 1);
    setor->addWidget(lblAviso, 2, 0, 1, 2);
    paineis_.insert(Painel::SetorDestino, pnlSetorDestino);

    // Makes a panel of one label and one list, and registers it. The list is created first with
    // pai as a temporary parent, because its panel does not exist yet, and is moved into the panel
    // here. The layout is always a QGridLayout with row 0 taken, which the code below relies on
    // when it adds more rows.
    auto simples = [&](Painel qual, const char* nomePainel, const char* rotulo,
                       TwwDBLookupCombo* lista) {
        QFrame* painel = NovoPainel(pai, QString::fromLatin1(nomePainel));
        lista->setParent(painel);
        auto* g = grade(painel);
        // The label's object name comes from the panel's by swapping the prefix:
        // "pnlTipoConclusao" loses its first three letters and becomes "lblTipoConclusao". The
        // caption is read as UTF-8 because it has accents, while the names are plain ASCII.
        g->addWidget(Rotulo(painel, QStringLiteral("lbl") + QString::fromLatin1(nomePainel).mid(3),
                            QString::fromUtf8(rotulo)),
                     0, 0);
        g->addWidget(lista, 0, 1);
        paineis_.insert(qual, painel);
        return painel;
    };
    intTipoConclusaoId =
        NovaLista(pai, QStringLiteral("intTipoConclusaoId"), QStringLiteral("intTipoConclusaoId"),
                  {QStringLiteral("strTipoConclusao\t30\tTipo Conclusão")});
    pnlTipoConclusao =
        simples(Painel::TipoConclusao, "pnlTipoConclusao", "Tipo Conclusão", intTipoConclusaoId);

    intTipoPeticaoId =
        NovaLista(pai, QStringLiteral("intTipoPeticaoId"), QStringLiteral("intTipoPeticaoId"),
                  {QStringLiteral("strTipoPeticao\t30\tTipo de Petição")});
    pnlTipoPeticao =
        simples(Painel::TipoPeticao, "pnlTipoPeticao", "Tipo de Petição:", intTipoPeticaoId);
    lblPeticaoIntermediaria = Rotulo(pnlTipoPeticao, QStringLiteral("lblPeticaoIntermediaria"),
                                     QStringLiteral("Nº Petição:"));
    intPeticaoIntermediariaId = NovaLista(
        pnlTipoPeticao, QStringLiteral("intPeticaoIntermediariaId"),
        QStringLiteral("intPeticaoIntermediariaId"),
        {QStringLiteral("intPeticaoIntermediariaId\t10\tPetição (No)"),
         QStringLiteral("strNumeroAntigo\t12\tN° Peticao Antiga"),
         QStringLiteral("strData\t16\tData"), QStringLiteral("strObservacao\t30\tObservações")});
    // The cast holds because simples gave the panel a QGridLayout. Row 1 is the first free one.
    auto* peticao = static_cast<QGridLayout*>(pnlTipoPeticao->layout());
    peticao->addWidget(lblPeticaoIntermediaria, 1, 0);
    peticao->addWidget(intPeticaoIntermediariaId, 1, 1);

    intdocumentogrupoid =
        NovaLista(pai, QStringLiteral("intdocumentogrupoid"), QStringLiteral("intDocumentoGrupoId"),
                  {QStringLiteral("strGrupo\t30\tDocumento(s)")});
    pnlDocumento = simples(Painel::Documento, "pnlDocumento", "Documento(s)", intdocumentogrupoid);
    lblMandados = Rotulo(pnlDocumento, QStringLiteral("lblMandados"), QStringLiteral("Mandados"));
    intmandadoid =
        NovaLista(pnlDocumento, QStringLiteral("intmandadoid"), QStringLiteral("intMandadoId"),
                  {QStringLiteral("intMandadoId\t10\tNº Mandado"),
                   QStringLiteral("strNumeroAntigo\t12\tN° Mandado Antigo"),
                   QStringLiteral("strData\t12\tData"), QStringLiteral("strGrupo\t20\tGrupo"),
                   QStringLiteral("strObservacao\t30\tObservação")});
    intmandadoid->Tag = 1;  // read by its handlers, not by the binding
    btnImpressaoExpediente = new QPushButton(QStringLiteral("Visualizar mandado"), pnlDocumento);
    btnImpressaoExpediente->setObjectName(QStringLiteral("btnImpressaoExpediente"));
    {
        auto* documento = static_cast<QGridLayout*>(pnlDocumento->layout());
        documento->addWidget(lblMandados, 1, 0);
        documento->addWidget(intmandadoid, 1, 1);
        documento->addWidget(btnImpressaoExpediente, 1, 2);
    }
    // The mandate controls share the panel with the document group and wait for DocumentoMudou to
    // find the mandates group chosen.
    for (QWidget* w : {static_cast<QWidget*>(lblMandados), static_cast<QWidget*>(intmandadoid),
                       static_cast<QWidget*>(btnImpressaoExpediente)})
        w->hide();

    intdestinatarioid =
        NovaLista(pai, QStringLiteral("intdestinatarioid"), QStringLiteral("intDestinatarioId"),
                  {QStringLiteral("strDestinatario\t30\tDestinatário")});
    pnlDestinatario =
        simples(Painel::Destinatario, "pnlDestinatario", "Destinatário", intdestinatarioid);
    // Nested in the recipient panel and absent from paineis_, so it disappears with its parent but
    // keeps its own shown or hidden state, which DestinatarioMudou controls.
    pnlOab = new QFrame(pnlDestinatario);
    pnlOab->setObjectName(QStringLiteral("pnlOab"));
    pnlOab->hide();
    auto* oab = new QGridLayout(pnlOab);
    strOab = new TEdit(pnlOab, QStringLiteral("strOab"));
    strAdvogado =
        NovaLista(pnlOab, QStringLiteral("strAdvogado"), QStringLiteral("intAdvogadoId"),
                  {QStringLiteral("strAdvogado\t40\tAdvogado"), QStringLiteral("strOab\t12\tOAB")});
    oab->addWidget(Rotulo(pnlOab, QStringLiteral("lblOab"), QStringLiteral("OAB:")), 0, 0);
    oab->addWidget(strOab, 0, 1);
    oab->addWidget(Rotulo(pnlOab, QStringLiteral("lblAdvogado"), QStringLiteral("Advogado:")), 1,
                   0);
    oab->addWidget(strAdvogado, 1, 1);
    static_cast<QGridLayout*>(pnlDestinatario->layout())->addWidget(pnlOab, 1, 0, 1, 2);

    pnlDtaHraLocal = NovoPainel(pai, QStringLiteral("pnlDtaHraLocal"));
    auto* evento = grade(pnlDtaHraLocal);
    dtaEvento = new TwwDBDateTimePicker(pnlDtaHraLocal, QStringLiteral("dtaEvento"));
    edtHora = new TMaskEdit(pnlDtaHraLocal, QStringLiteral("edtHora"));
    // The middle field of the mask, 1, keeps the colon in the text. Preencher needs it there,
    // since it parses the hour as HH:mm.
    edtHora->SetEditMask(QStringLiteral("!90:00;1;_"));
    strlocalevento = new TwwDBEdit(pnlDtaHraLocal, QStringLiteral("strlocalevento"));
    intSituacaoEventoid = NovaLista(pnlDtaHraLocal, QStringLiteral("intSituacaoEventoid"),
                                    QStringLiteral("intSituacaoEventoId"),
                                    {QStringLiteral("strSituacaoEvento\t30\tSituação Evento")});
    evento->addWidget(
        Rotulo(pnlDtaHraLocal, QStringLiteral("lblDataEvento"), QStringLiteral("Data")), 0, 0);
    evento->addWidget(dtaEvento, 0, 1);
    evento->addWidget(Rotulo(pnlDtaHraLocal, QStringLiteral("lblHora"), QStringLiteral("Hora:")), 0,
                      2);
    evento->addWidget(edtHora, 0, 3);
    evento->addWidget(Rotulo(pnlDtaHraLocal, QStringLiteral("lblLocal"), QStringLiteral("Local")),
                      1, 0);
    evento->addWidget(strlocalevento, 1, 1, 1, 3);
    evento->addWidget(Rotulo(pnlDtaHraLocal, QStringLiteral("lblSituacaoEvento"),
                             QStringLiteral("Situação Evento")),
                      2, 0);
    evento->addWidget(intSituacaoEventoid, 2, 1, 1, 3);
    paineis_.insert(Painel::DtaHraLocal, pnlDtaHraLocal);

    pnlApenso = NovoPainel(pai, QStringLiteral("pnlApenso"));
    auto* apenso = grade(pnlApenso);
    // The control names end in 2 and are handed over as data, so the same entry class can be used
    // under other names elsewhere.
    TEntradaNumeroProcesso::Nomes nomes;
    nomes.numero = QStringLiteral("txtProcesso");
    nomes.dv = QStringLiteral("edDV2");
    nomes.ano = QStringLiteral("edAno2");
    nomes.segmento = QStringLiteral("edJ2");
    nomes.tribunal = QStringLiteral("edTR2");
    nomes.origem = QStringLiteral("edUO2");
    nomes.botaoNumeroUnico = QStringLiteral("btnNumeracaoUnica2");
    nomes.botaoNumeroAntigo = QStringLiteral("btnNumeroAntigo2");
    nomes.botaoAjuda = QStringLiteral("btnFaqNumeracaoUnica2");
    TEntradaNumeroProcesso::Opcoes opcoes;
    opcoes.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F3);
    opcoes.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F4);
    opcoes.atalhosSomenteVisivel = true;
    entradaApenso = new TEntradaNumeroProcesso(pnlApenso, eventos, nomes, opcoes);
    btnPesquisar = new QPushButton(QStringLiteral("Pesquisar"), pnlApenso);
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    // In a dialog, Qt lets an auto-default button answer the Enter key. Turning that off keeps
    // Enter in another control from starting a search.
    btnPesquisar->setAutoDefault(false);
    qtdVolumes = new TEdit(pnlApenso, QStringLiteral("qtdVolumes"));
    // Preencher converts this text with toInt, so it starts as a number instead of blank.
    // CarregarListas puts it back to 0, and a successful search for a separation overwrites it.
    qtdVolumes->setText(QStringLiteral("0"));
    lblOk = Rotulo(pnlApenso, QStringLiteral("lblOk"), {});
    apenso->addWidget(
        Rotulo(pnlApenso, QStringLiteral("lblApenso"), QStringLiteral("Processo (Apenso)")), 0, 0,
        1, 2);
    apenso->addWidget(entradaApenso, 1, 0, 1, 2);
    apenso->addWidget(btnPesquisar, 2, 1);
    apenso->addWidget(Rotulo(pnlApenso, QStringLiteral("lblVolumes"), QStringLiteral("Volumes")), 3,
                      0);
    apenso->addWidget(qtdVolumes, 3, 1);
    apenso->addWidget(lblOk, 4, 0, 1, 2);
    paineis_.insert(Painel::Apenso, pnlApenso);

    // Despite the str prefix, the key is the id of the earlier movement. Its date and text are
    // read from further columns of the chosen row.
    strDecisaoAnterior =
        NovaLista(pai, QStringLiteral("strDecisaoAnterior"), QStringLiteral("intMovimentoId"),
                  {QStringLiteral("strTipoMovimento\t30\tDecisão"),
                   QStringLiteral("dtaMovimento\t12\tData")});
    pnlDecisaoAnterior = simples(Painel::DecisaoAnterior, "pnlDecisaoAnterior", "Decisão anterior",
                                 strDecisaoAnterior);
    lblDataDecisaoAnterior =
        Rotulo(pnlDecisaoAnterior, QStringLiteral("lblDataDecisaoAnterior"), {});
    static_cast<QGridLayout*>(pnlDecisaoAnterior->layout())
        ->addWidget(lblDataDecisaoAnterior, 1, 1);

    pnlMandadoOficio = NovoPainel(pai, QStringLiteral("pnlMandadoOficio"));
    grade(pnlMandadoOficio)
        ->addWidget(Rotulo(pnlMandadoOficio, QStringLiteral("lblMandadoOficio"),
                           QStringLiteral("Resultado Mandado")));
    paineis_.insert(Painel::MandadoOficio, pnlMandadoOficio);
    pnlTipoDistribuicao = NovoPainel(pai, QStringLiteral("pnlTipoDistribuicao"));
    grade(pnlTipoDistribuicao)
        ->addWidget(Rotulo(pnlTipoDistribuicao, QStringLiteral("lblTipoDistribuicao"),
                           QStringLiteral("Tipo Distribuição")));
    paineis_.insert(Painel::TipoDistribuicao, pnlTipoDistribuicao);

    pnlAtoPublicado = NovoPainel(pai, QStringLiteral("pnlAtoPublicado"));
    auto* ato = grade(pnlAtoPublicado);
    edtAtoPublicado = new TEdit(pnlAtoPublicado, QStringLiteral("edtAtoPublicado"));
    dtaDataPublicado = new TwwDBDateTimePicker(pnlAtoPublicado, QStringLiteral("dtaDataPublicado"));
    lblLivro = Rotulo(pnlAtoPublicado, QStringLiteral("lblLivro"), QStringLiteral("Livro:"));
    strLivro = new TEdit(pnlAtoPublicado, QStringLiteral("strLivro"));
    lblFolha = Rotulo(pnlAtoPublicado, QStringLiteral("lblFolha"), QStringLiteral("Folha:"));
    strFolha = new TEdit(pnlAtoPublicado, QStringLiteral("strFolha"));
    ato->addWidget(
        Rotulo(pnlAtoPublicado, QStringLiteral("lblAto"), QStringLiteral("Descrição do Ato:")), 0,
        0);
    ato->addWidget(edtAtoPublicado, 0, 1, 1, 3);
    ato->addWidget(Rotulo(pnlAtoPublicado, QStringLiteral("lblDataAto"), QStringLiteral("Data:")),
                   1, 0);
    ato->addWidget(dtaDataPublicado, 1, 1);
    ato->addWidget(lblLivro, 2, 0);
    ato->addWidget(strLivro, 2, 1);
    ato->addWidget(lblFolha, 2, 2);
    ato->addWidget(strFolha, 2, 3);
    paineis_.insert(Painel::AtoPublicado, pnlAtoPublicado);

    pnlParte = NovoPainel(pai, QStringLiteral("pnlParte"));
    auto* parte = grade(pnlParte);
    listParte = new QListWidget(pnlParte);
    listParte->setObjectName(QStringLiteral("listParte"));
    // Each click toggles one party, so several can be chosen without a modifier key. Campo and
    // Preencher both work from the selected items.
    listParte->setSelectionMode(QAbstractItemView::MultiSelection);
    parte->addWidget(Rotulo(pnlParte, QStringLiteral("lblParte"), QStringLiteral("Parte(s)")), 0,
                     0);
    parte->addWidget(listParte, 1, 0);
    paineis_.insert(Painel::Parte, pnlParte);

    pnlJulgamento = NovoPainel(pai, QStringLiteral("pnlJulgamento"));
    auto* julgamento = grade(pnlJulgamento);
    dtaJulgamento = new TwwDBDateTimePicker(pnlJulgamento, QStringLiteral("dtaJulgamento"));
    julgamento->addWidget(Rotulo(pnlJulgamento, QStringLiteral("lblJulgamento"),
                                 QStringLiteral("Data trânsito em julgado:")),
                          0, 0);
    julgamento->addWidget(dtaJulgamento, 0, 1);
    paineis_.insert(Painel::Julgamento, pnlJulgamento);

    // The reactions that need nothing but the panels themselves.
    QObject::connect(intSetorDestinoId, &TwwDBLookupCombo::LookupValueMudou, pnlSetorDestino,
                     [this] { SetorDestinoMudou(); });
    QObject::connect(intdestinatarioid, &TwwDBLookupCombo::LookupValueMudou, pnlDestinatario,
                     [this] { DestinatarioMudou(); });
    QObject::connect(strAdvogado, &TwwDBLookupCombo::LookupValueMudou, pnlOab,
                     [this] { AdvogadoMudou(); });
}

// Clears the way for another type; nothing else here hides the whole set. The hearing box lives
// inside the judge panel, so making it visible has no effect on screen until that panel is shown
// as well.
void TPaineisMovimento::OcultarTodos(bool tipoDeAto) {
    for (QFrame* p : paineis_) p->hide();
    chkCadastrarAudiencia->setVisible(tipoDeAto);
}

// Shows the panels PaineisDoTipo names for the flags and adjusts the controls that vary within a
// panel. It never hides a panel, so those of the previous type remain unless OcultarTodos ran
// first.
void TPaineisMovimento::MostrarDoTipo(const FlagsTipoMovimento& flags, bool comPartes,
                                      int classeProcesso) {
    const QSet<Painel> paineis = PaineisDoTipo(flags, comPartes);
    for (Painel painel : paineis) PainelDe(painel)->setVisible(true);
    // CarregarJuizes sets the same caption again. It is also set here so that the label is right
    // even when the lists are not loaded.
    lblJuiz->setText(flags.tipo == kTipoSecretario ? QStringLiteral("Sec.:")
                                                   : QStringLiteral("Juiz(a)"));
    const bool peticao = flags.tipo == kTipoPeticao;
    lblPeticaoIntermediaria->setVisible(peticao);
    intPeticaoIntermediariaId->setVisible(peticao);
    const bool livro = flags.tipo == kTipoPublicacao;
    for (QWidget* controle : {static_cast<QWidget*>(lblLivro), static_cast<QWidget*>(strLivro),
                              static_cast<QWidget*>(lblFolha), static_cast<QWidget*>(strFolha)})
        controle->setVisible(livro);
    // Emptied for each type that has the act panel, even when the two fields are hidden. Livro and
    // Folha return their text for each such type, so a book left from an earlier publication would
    // otherwise be recorded with another act.
    if (paineis.contains(Painel::AtoPublicado)) {
        strLivro->clear();
        strFolha->clear();
    }
    // The recipients are loaded here and not in CarregarListas, because their filter needs the
    // class of the case.
    if (paineis.contains(Painel::Destinatario)) FiltrarDestinatarios(classeProcesso, flags.tipo);
}

// Queries only the lists of the panels the type uses, and resets the fields that must not carry
// over from another case. It asks PaineisDoTipo as if parties were wanted, so the party list can
// be filled even if MostrarDoTipo was called without them.
void TPaineisMovimento::CarregarListas(const FlagsTipoMovimento& flags,
                                       const ContextoPaineis& contexto) {
    const QSet<Painel> paineis = PaineisDoTipo(flags, true);
    TSessao& sessao = Sessao();
    const int processo = contexto.processo;
    // This call also shows the judge panel, so loading is not free of visible effects.
    if (paineis.contains(Painel::Juiz)) CarregarJuizes(flags.tipo, contexto);
    if (paineis.contains(Painel::SetorDestino))
        PreencherLista(
            intSetorDestinoId, kSqlSetores,
            {{"intsetororigemid", sessao.SetorId}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    if (paineis.contains(Painel::TipoConclusao))
        PreencherLista(intTipoConclusaoId, kSqlTiposConclusao, {});
    if (paineis.contains(Painel::Documento))
        PreencherLista(intdocumentogrupoid, kSqlGruposDocumento, {});
    if (paineis.contains(Painel::TipoPeticao)) {
        PreencherLista(intTipoPeticaoId, kSqlTiposPeticao, {});
        // Open petitions are looked up only while a movement is being entered. In consultation the
        // statement is not run, and the list keeps the rows it had.
        if (flags.tipo == kTipoPeticao && !contexto.modoConsulta)
            PreencherLista(
                intPeticaoIntermediariaId, kSqlPeticoesAbertas,
                {{"intProcessoId", processo}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    }
    if (paineis.contains(Painel::DtaHraLocal)) {
        PreencherLista(intSituacaoEventoid, kSqlSituacoesEvento, {});
        // A new event starts with the current date, taken from a query on the session's connection
        // and not from the clock of the workstation. In consultation the date shown is left alone.
        if (!contexto.modoConsulta) {
            Query hoje(sessao.Conexao, kSqlDataHoje);
            hoje.Open();
            dtaEvento->setText(hoje.FieldByName("datahoje").AsString());
        }
    }
    // The appended case is always typed afresh, so the number, the volumes and the result of the
    // last check are all discarded.
    if (paineis.contains(Painel::Apenso)) {
        lblOk->clear();
        entradaApenso->SetTextoNumero({});
        qtdVolumes->setText(QStringLiteral("0"));
    }
    if (paineis.contains(Painel::DecisaoAnterior)) {
        lblDataDecisaoAnterior->clear();
        // An invalid QVariant means there is no earlier decision to point at; it is passed to the
        // statement as it is.
        const QVariant anterior = contexto.decisaoAnterior;
        PreencherLista(strDecisaoAnterior, kSqlDecisoesAnteriores,
                       {{"intProcessoId", processo},
                        {"intMunicipioComarcaId", sessao.ComarcaId},
                        {"intMovimentoId", anterior}});
        // Has to follow PreencherLista, which puts back the key the list held before and would
        // undo a choice made earlier.
        if (anterior.isValid()) strDecisaoAnterior->SetLookupValue(anterior.toString());
    }
    if (paineis.contains(Painel::Parte)) CarregarPartes(contexto);
}

// Fills intjuizid with clerks of the registry or with judges for the case, according to the type.
// The same control thus holds two kinds of key: for type 11383 Preencher sends it as intEscrivaoId
// and sends -1 as intJuizId; for a type that asks for a judge it is the other way round.
void TPaineisMovimento::CarregarJuizes(int tipo, const ContextoPaineis& contexto) {
    TSessao& sessao = Sessao();
    const bool secretario = tipo == kTipoSecretario;
    if (secretario)
        PreencherLista(
            intjuizid, kSqlEscrivaes,
            {{"intCartorioId", sessao.CartorioId}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    else
        PreencherLista(
            intjuizid, kSqlJuizes,
            {{"intProcessoId", contexto.processo}, {"intMunicipioComarcaId", sessao.ComarcaId}});
    lblJuiz->setText(secretario ? QStringLiteral("Sec.:") : QStringLiteral("Juiz(a)"));
    // Only a clerk's movement under consultation swaps the list for the read-only name. In all
    // other cases the list is shown, which also undoes an earlier swap.
    const bool mostrarNome = secretario && contexto.modoConsulta;
    strEscrivao->setVisible(mostrarNome);
    intjuizid->setVisible(!mostrarNome);
    // The name is the second column of the first row, whichever key is selected. With no rows, the
    // text box keeps its previous text.
    if (mostrarNome && !intjuizid->Linhas().Linhas.isEmpty())
        strEscrivao->setText(intjuizid->Linhas().Linhas.first().value(1));
    pnlJuiz->show();
}

// Lists the parties of the case and, in consultation, selects those recorded with the movement
// shown. Each item reads "id - name", and the id is recovered from that text both below and in
// Preencher, so the separator must be the same in all three places.
void TPaineisMovimento::CarregarPartes(const ContextoPaineis& contexto) {
    TSessao& sessao = Sessao();
    Query partes(sessao.Conexao, kSqlPartes);
    partes.ParamByName("bolMesmoSetor") =
        contexto.mesmoSetor ? QStringLiteral("S") : QStringLiteral("N");
    partes.ParamByName("intProcessoId") = contexto.processo;
    partes.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    partes.Open();
    listParte->clear();
    for (partes.First(); !partes.Eof(); partes.Next())
        listParte->addItem(partes.FieldByName("IdProcessoParte").AsString() +
                           QStringLiteral(" - ") + partes.FieldByName("strParte").AsString());
    // A movement being entered has no recorded parties, and 0 stands for no movement shown. The
    // list is then left with nothing selected.
    if (!contexto.modoConsulta || contexto.movimentoMostrado == 0) return;
    Query gravadas(sessao.Conexao, kSqlPartesDoMovimento);
    gravadas.ParamByName("intMovimentoId") = contexto.movimentoMostrado;
    gravadas.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    gravadas.Open();
    for (gravadas.First(); !gravadas.Eof(); gravadas.Next()) {
        const QString id = gravadas.FieldByName("IdProcessoParte").AsString();
        for (int i = 0; i < listParte->count(); ++i)
            if (listParte->item(i)->text().startsWith(id + QStringLiteral(" - ")))
                listParte->item(i)->setSelected(true);
    }
}

// Loads all recipients first, so the restriction of a previous case or type is undone, then drops
// one of them for two classes of case and one type of movement.
void TPaineisMovimento::FiltrarDestinatarios(int classeProcesso, int tipo) {
    PreencherLista(intdestinatarioid, kSqlDestinatarios, {});
    // The restriction needs both conditions: class 115 with type 493 goes on to the filter, while
    // class 115 with another type, or another class with 493, keeps the full list.
    if ((classeProcesso != 115 && classeProcesso != 279) || tipo != kTipoEntregaCarga) return;
    TabelaLookup tabela = intdestinatarioid->Linhas();
    const int chave = static_cast<int>(tabela.Colunas.indexOf(QStringLiteral("intdestinatarioid")));
    // Rows whose recipient id is 3 are taken out of a local table, which has to be handed back to
    // the list to have effect. If the column is not found, chave is -1, value gives an empty
    // string and no row is removed.
    tabela.Linhas.removeIf(
        [chave](const QStringList& linha) { return linha.value(chave) == u"3"; });
    intdestinatarioid->DefinirLinhas(tabela);
}

// Called when the document group changes. It needs the case number because the mandates offered
// are those of the case.
void TPaineisMovimento::DocumentoMudou(int processo) {
    const bool mandados = intdocumentogrupoid->LookupValue().toInt() == kGrupoMandados;
    if (mandados)
        PreencherLista(
            intmandadoid, kSqlMandadosAbertos,
            {{"intProcessoId", processo}, {"intMunicipioComarcaId", Sessao().ComarcaId}});
    // Choosing another group hides the mandate list but does not empty it. MandadoEscolhido checks
    // the group again so that a hidden mandate is not used.
    for (QWidget* w : {static_cast<QWidget*>(lblMandados), static_cast<QWidget*>(intmandadoid),
                       static_cast<QWidget*>(btnImpressaoExpediente)})
        w->setVisible(mandados);
}

// Recipient 1 is the one identified by a lawyer, so it opens the OAB fields and moves the focus
// there. Preencher tests the same key to decide what text to record.
void TPaineisMovimento::DestinatarioMudou() {
    if (intdestinatarioid->LookupValue() == u"1") {
        pnlOab->show();
        strOab->setFocus();
        return;
    }
    // Another recipient must not inherit the lawyer, so both the number and the choice are emptied
    // before the panel is hidden.
    strOab->clear();
    strAdvogado->SetLookupValue({});
    pnlOab->hide();
}

// Turns the typed OAB number into a lawyer. A blank number gives a message and leaves the list
// unchanged; one match is chosen at once; several open the list for the user to pick; none sends
// the focus back to the number.
void TPaineisMovimento::OabSaiu() {
    const QString oab = strOab->text().trimmed();
    if (oab.isEmpty()) {
        ShowMessage(QStringLiteral("Informe o número da oab."));
        return;
    }
    PreencherLista(strAdvogado, kSqlAdvogados, {{"strOab", oab}});
    const QList<QStringList>& linhas = strAdvogado->Linhas().Linhas;
    if (linhas.isEmpty()) {
        ShowMessage(QStringLiteral("Por favor, digite uma oab válida."));
        strOab->setFocus();
        return;
    }
    // Column 0 of the row is used as the key, so kSqlAdvogados must return the lawyer's id first.
    if (linhas.size() == 1) strAdvogado->SetLookupValue(linhas.first().value(0));
    strAdvogado->setFocus();
    // The popup comes after the focus, so the keyboard is already in the list when it opens.
    if (linhas.size() > 1) strAdvogado->showPopup();
}

// Gives the list back the application's palette, dropping colours set on it directly, and copies
// the OAB of the chosen lawyer to the number field.
void TPaineisMovimento::AdvogadoMudou() {
    strAdvogado->setPalette(QApplication::palette(strAdvogado));
    const QString oab = strAdvogado->ValorDaColuna(QStringLiteral("strOab"));
    // With no lawyer chosen the column is empty and the typed number is kept. OabSaiu refills the
    // list from that number, so it must survive a change to no choice.
    if (!oab.isEmpty()) strOab->setText(oab);
}

// Sorts the destination into three cases. A sector with BolBaixa "S" other than the automatic one
// offers the declination box and no warning yet; the automatic one hides the box and warns at
// once; any other hides the box and clears the warning.
void TPaineisMovimento::SetorDestinoMudou() {
    const int setor = intSetorDestinoId->LookupValue().toInt();
    const bool baixa = Sim(intSetorDestinoId->ValorDaColuna(QStringLiteral("BolBaixa")));
    // Each change of sector starts unticked. Preencher reads the tick without looking at
    // visibility, so one left from the previous sector would still be recorded and would bring a
    // judge with it.
    BolDeclinioCompetencia->setChecked(false);
    // The local setor does not hide the namespace of the same name: before "::" the language looks
    // up only namespaces, types and templates.
    if (baixa && setor != setor::BaixaAutomatica) {
        BolDeclinioCompetencia->show();
        BolDeclinioCompetencia->setEnabled(true);
        lblAviso->clear();
        return;
    }
    BolDeclinioCompetencia->hide();
    BolDeclinioCompetencia->setEnabled(false);
    lblAviso->setText(setor == setor::BaixaAutomatica ? kAvisoBaixa : QString());
}

// A declination needs a judge even when the type itself does not ask for one. Ticking the box
// loads the judges of the case and opens their panel; unticking hides the panel and the warning.
void TPaineisMovimento::DeclinioClicado(int processo) {
    if (!BolDeclinioCompetencia->isChecked()) {
        pnlJuiz->hide();
        lblAviso->clear();
        return;
    }
    PreencherLista(intjuizid, kSqlJuizes,
                   {{"intProcessoId", processo}, {"intMunicipioComarcaId", Sessao().ComarcaId}});
    // The panel may last have served a clerk's movement, so the caption and the swap between list
    // and name are set back to the judge's form before it is shown.
    lblJuiz->setText(QStringLiteral("Juiz(a)"));
    intjuizid->show();
    strEscrivao->hide();
    pnlJuiz->show();
    lblAviso->setText(kAvisoBaixa);
}

// Shows the date of the chosen decision and returns its text for the caller to use. No value means
// leave the description alone, either because nothing is being edited or because nothing is
// chosen; an empty string means a decision was chosen and has no text.
std::optional<QString> TPaineisMovimento::DecisaoAnteriorMudou(bool editando) {
    const QString data = strDecisaoAnterior->ValorDaColuna(QStringLiteral("dtaMovimento"));
    lblDataDecisaoAnterior->setText(QStringLiteral("Data:  ") + data);
    if (!editando || strDecisaoAnterior->LookupValue().isEmpty()) return std::nullopt;
    return strDecisaoAnterior->ValorDaColuna(QStringLiteral("strMovimento"));
}

// Checks the appended case typed and reports only through lblOk, a message and the focus. What
// must be true depends on the type: for 135 the case is looked for in the session's sector, for
// 137 among those joined to processoPrincipal, and otherwise in the district.
void TPaineisMovimento::PesquisarApenso(int tipo, int processoPrincipal) {
    if (entradaApenso->Vazio()) return;
    TSessao& sessao = Sessao();
    QString id;
    if (entradaApenso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
        // The parts follow the order of the unique number: sequence, check digits, year, segment,
        // court, origin. The search uses the first three and the last; a sequence typed as 123 is
        // padded to 0000123. ApensoId repeats this lookup, and the two must agree or the case
        // checked would not be the case recorded.
        const PartesNumeroUnico partes = entradaApenso->Partes();
        id = sessao.BuscarIdProcesso(partes[0].rightJustified(7, QLatin1Char('0')), partes[1],
                                     partes[2], SemZerosAEsquerda(partes[5]));
    } else {
        id = entradaApenso->TextoNumero();
    }
    bool encontrado = false;
    if (tipo == kTipoApensamento) {
        Query consulta(sessao.Conexao, kSqlApensoNoSetor);
        consulta.ParamByName("intsetorid") = sessao.SetorId;
        // Text that is not a number, including an empty id, becomes 0 here and in the other two
        // statements.
        consulta.ParamByName("intprocessoid") = id.toInt();
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.Open();
        encontrado = !consulta.IsEmpty();
    } else if (tipo == kTipoDesapensamento) {
        Query consulta(sessao.Conexao, kSqlApensoDoPrincipal);
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.ParamByName("intProcessoPrincipalId") = processoPrincipal;
        consulta.ParamByName("intProcessoApensadoId") = id.toInt();
        consulta.Open();
        encontrado = !consulta.IsEmpty();
        // On a separation the number of volumes comes from the existing joining and replaces what
        // was in the field.
        if (encontrado) qtdVolumes->setText(consulta.FieldByName("intVolumes").AsString());
    } else {
        // Any other type: the appended case must exist in the district.
        Query consulta(sessao.Conexao, kSqlApensoNaComarca);
        consulta.ParamByName("intprocessoid") = id.toInt();
        consulta.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        consulta.Open();
        encontrado = !consulta.IsEmpty();
    }
    if (encontrado) {
        lblOk->setText(QStringLiteral("Processo válido."));
        return;
    }
    // The entry keeps the number typed so it can be corrected; only the earlier "valid" mark is
    // removed.
    MensagemInformacao(QStringLiteral("Processo nº ") + id +
                       QStringLiteral(" não pertence a esta vara. Tente novamente."));
    lblOk->clear();
    entradaApenso->FocarNumero();
}

// Gives the unique number whichever way the case was typed. In the old numbering the session looks
// it up, so a call may cost a query.
QString TPaineisMovimento::NumeroApenso() const {
    return entradaApenso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico
               ? entradaApenso->NumeroUnico()
               : Sessao().BuscarNumeroUnico(entradaApenso->TextoNumero());
}

// Resolves the entry to the internal id. With a unique number the session searches on each call,
// and nothing is kept from PesquisarApenso. A result that is not a number gives 0.
int TPaineisMovimento::ApensoId() const {
    if (entradaApenso->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico) {
        const PartesNumeroUnico p = entradaApenso->Partes();
        return Sessao()
            .BuscarIdProcesso(p[0].rightJustified(7, QLatin1Char('0')), p[1], p[2],
                              SemZerosAEsquerda(p[5]))
            .toInt();
    }
    return entradaApenso->TextoNumero().toInt();
}

// Pairs a detail with the control that holds it and a test for whether it was left blank, so a
// validation can name a detail without knowing the panels. Plain text fields are returned with no
// test of their own.
CampoDoDetalhe TPaineisMovimento::Campo(DetalheMovimento detalhe) const {
    const auto lista = [](TwwDBLookupCombo* c) -> CampoDoDetalhe {
        // A key with no display text also counts as blank. This covers a key that PreencherLista
        // restored although its row is no longer offered.
        return {c, [c] { return c->LookupValue().isEmpty() || c->DisplayValue().isEmpty(); }};
    };
    const auto data = [](TwwDBDateTimePicker* c) -> CampoDoDetalhe {
        return {c, [c] { return !c->Date().isValid(); }};
    };
    using enum DetalheMovimento;
    // The three judge and clerk details lead to the same list, because intjuizid serves them all.
    switch (detalhe) {
        case JuizDeclinio:
        case Secretario:
        case Juiz:
            return lista(intjuizid);
        case Parte:
            return {listParte, [this] { return listParte->selectedItems().isEmpty(); }};
        case TipoConclusao:
            return lista(intTipoConclusaoId);
        case Destinatario:
            return lista(intdestinatarioid);
        case Oab:
            return {strOab, {}};
        case Advogado:
            return lista(strAdvogado);
        case SetorDestino:
            return lista(intSetorDestinoId);
        case GrupoDocumento:
            return lista(intdocumentogrupoid);
        case AtoPublicado:
            return {edtAtoPublicado, {}};
        case DataPublicacao:
            return data(dtaDataPublicado);
        case SituacaoEvento:
            return lista(intSituacaoEventoid);
        case DataEvento:
            return data(dtaEvento);
        case LocalEvento:
            return {strlocalevento, {}};
        case ProcessoApensado:
            // The control given is the number edit, but the test asks the whole entry, which has
            // several fields.
            return {entradaApenso->EditNumero(), [this] { return entradaApenso->Vazio(); }};
        case VolumesApensado:
            return {qtdVolumes, {}};
        case TransitoEmJulgado:
            return data(dtaJulgamento);
        case TipoPeticao:
            return lista(intTipoPeticaoId);
        case Mandado:
            return lista(intmandadoid);
        case PeticaoIntermediaria:
            return lista(intPeticaoIntermediariaId);
        // These details have no control in the panels, so the result is an empty field.
        case Tipo:
        case Localizacao:
        case Descricao:
            break;
    }
    return {};
}

// True only for type 581 with the mandates group and a mandate chosen. The group is tested again
// because intmandadoid keeps its key after DocumentoMudou hides it.
bool TPaineisMovimento::MandadoEscolhido(const FlagsTipoMovimento& f) const {
    return f.tipo == kTipoDocumentoMandado && f.documento &&
           intdocumentogrupoid->LookupValue().toInt() == kGrupoMandados &&
           !intmandadoid->LookupValue().isEmpty();
}

// Collects what LinhaTopoMovimento needs. Parts that do not apply go as -1 for the group and as an
// empty text for the mandate and the petition, so a value left in a hidden list does not reach the
// line.
QString TPaineisMovimento::LinhaTopo(const FlagsTipoMovimento& f) const {
    const int grupo = f.documento ? intdocumentogrupoid->LookupValue().toInt() : -1;
    const QString peticao =
        f.tipo == kTipoPeticao ? intPeticaoIntermediariaId->DisplayValue() : QString();
    const QString mandado = MandadoEscolhido(f) ? intmandadoid->LookupValue() : QString();
    return LinhaTopoMovimento(f.tipo, grupo, mandado, peticao);
}

// Empty unless the type has an act, so text left in a hidden field is not returned; Folha follows
// the same rule.
QString TPaineisMovimento::Livro(const FlagsTipoMovimento& f) const {
    return f.ato ? strLivro->text() : QString();
}

QString TPaineisMovimento::Folha(const FlagsTipoMovimento& f) const {
    return f.ato ? strFolha->text() : QString();
}

// Copies the controls into d without changing them. The flags decide which details count: most ids
// not asked for or left blank go as -1, and dates go as a null QVariant. With protocoloSemSetor, a
// type without a destination is recorded as staying in the session's sector.
void TPaineisMovimento::Preencher(DadosMovimentoLote& d, const FlagsTipoMovimento& f,
                                  bool protocoloSemSetor, int setorSessao) const {
    // A list asked for with key "7" gives 7; the same list left blank, or not asked for, gives -1.
    const auto idOuMenosUm = [](bool pedido, TwwDBLookupCombo* c) -> QVariant {
        return pedido && !c->LookupValue().isEmpty() ? QVariant(c->LookupValue().toInt())
                                                     : QVariant(-1);
    };
    const auto dataOuNulo = [](bool pedido, const QDateTime& data) -> QVariant {
        return pedido && data.isValid() ? QVariant(data) : QVariant();
    };
    QStringList partes;
    if (f.parte)
        for (QListWidgetItem* item : listParte->selectedItems())
            partes << item->text().section(QStringLiteral(" - "), 0, 0);
    const bool declinio = BolDeclinioCompetencia->isChecked();
    // The judge counts when the type asks for one or when a declination was ticked. For type 11383
    // the list holds clerks, so -1 goes here and the key goes to intEscrivaoId further down.
    d.intJuizId = idOuMenosUm((f.juiz || declinio) && f.tipo != kTipoSecretario, intjuizid);
    d.strListaProcessoParte = ListaPartesLote(partes);
    d.intMovimentoAnteriorId = idOuMenosUm(f.decisaoAnterior, strDecisaoAnterior);
    d.dtaMovimentoAnterior = dataOuNulo(
        f.decisaoAnterior,
        TextoParaDataHora(strDecisaoAnterior->ValorDaColuna(QStringLiteral("dtaMovimento"))));
    // The condition is the whole "or". In sector 12 with 30 chosen, the origin is 12 and the
    // destination 30; with only protocoloSemSetor both are 12; with neither both are -1.
    d.intSetorOrigemId = f.setor || protocoloSemSetor ? setorSessao : -1;
    d.intSetorDestinoId = f.setor ? idOuMenosUm(true, intSetorDestinoId)
                                  : QVariant(protocoloSemSetor ? setorSessao : -1);
    d.intTipoConclusaoId = idOuMenosUm(f.conclusao, intTipoConclusaoId);
    d.intDocumentoGrupoId = f.documento ? intdocumentogrupoid->LookupValue().toInt() : -1;
    d.strAtoPublicado =
        f.ato ? TextoAtoPublicado(f.tipo, edtAtoPublicado->text(), Livro(f), Folha(f)) : QString();
    d.dtaPublicacao = dataOuNulo(f.ato, dtaDataPublicado->Date());
    // Auctions, court sessions and hearings share the same date, place and situation controls.
    const bool evento = f.leilao || f.tribunal || f.audiencia;
    d.intSituacaoEventoId = idOuMenosUm(evento, intSituacaoEventoid);
    QDateTime quando = dtaEvento->Date();
    // The hour is joined only to a valid date: 14:30 typed gives that day at 14:30. An hour that
    // cannot be read leaves the start of the day, which is how QDateTime takes an invalid time.
    if (quando.isValid())
        quando.setTime(QTime::fromString(edtHora->text().trimmed(), QStringLiteral("HH:mm")));
    d.dtaEvento = dataOuNulo(evento, quando);
    d.strLocalEvento = evento ? strlocalevento->text() : QString();
    d.intDestinatarioId = idOuMenosUm(f.destinatario, intdestinatarioid);
    d.intTipoPeticaoId = idOuMenosUm(f.peticao, intTipoPeticaoId);
    d.intEscrivaoId = idOuMenosUm(f.tipo == kTipoSecretario, intjuizid);
    d.declinioCompetencia = declinio;
    // ApensoId may query the session, so it is called only for a type with an appended case.
    d.intProcessoIdApenso = f.apenso ? ApensoId() : -1;
    d.intVolumesApenso = f.apenso ? qtdVolumes->text().toInt() : -1;
    // For recipient 1 the text is the lawyer's name followed by " / OAB: " and the number from the
    // chosen row, not the number typed. For the others it is the recipient's own name. Types
    // without a recipient leave the field of d as it was.
    if (f.destinatario)
        d.strAdvogado = intdestinatarioid->LookupValue() == u"1"
                            ? strAdvogado->DisplayValue() + QStringLiteral(" / OAB: ") +
                                  strAdvogado->ValorDaColuna(QStringLiteral("strOab"))
                            : intdestinatarioid->DisplayValue();
    // Depends on the panel being on screen and not on a flag. In Qt isVisible is false when a
    // parent is hidden too, so this has to run while the tab with the panels is showing, or the
    // date goes as null.
    d.dtaTransitoJulgado = dataOuNulo(pnlJulgamento->isVisible(), dtaJulgamento->Date());
    // Unlike the ids above, the mandate and the petition go as null, not -1, when they do not
    // apply.
    d.intMandadoId =
        MandadoEscolhido(f) ? QVariant(intmandadoid->LookupValue().toInt()) : QVariant();
    d.intPeticaoId = f.tipo == kTipoPeticao
                         ? QVariant(intPeticaoIntermediariaId->LookupValue().toInt())
                         : QVariant();
}
