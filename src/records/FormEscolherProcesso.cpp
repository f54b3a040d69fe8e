/*
 * Searches for a court case in one of several modes and leaves the chosen id in ProcessoEscolhido.
 * modo_ steers the form: EscolherModo sets it and shows the controls that belong to it,
 * btnPesquisarClick picks the SQL and parameters by it and fills Lista, and the selection code
 * uses it to know at which tree level a case stands. The lines carry their ids in their text, from
 * which IdDaLinha and IdDoGrupo read them back. A choice ends in Escolher, which stores the id and
 * closes. FormShow has to run first, as it opens the lookup lists and sets the first mode.
 */
#include "records/FormEscolherProcesso.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <exception>

#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"
#include "records/EscolherProcessoSql.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "records/PaginasResumoProcesso.h"

using namespace escolha_antiga;

namespace {

// Qt makes push buttons in a dialog auto-default, so Enter could press one of them. Turning that
// off leaves Enter to the key handlers registered for edtTexto and Lista.
QPushButton* Botao(QWidget* pai, const QString& nome, const QString& texto) {
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    botao->setAutoDefault(false);
    return botao;
}

bool Enter(const QKeyEvent& tecla) {
    return tecla.key() == Qt::Key_Return || tecla.key() == Qt::Key_Enter;
}

// The modes that offer the parties of the case clicked.
bool MostraPartes(Modo modo) {
    return modo == Modo::Parte || modo == Modo::Advogado || modo == Modo::Oab;
}

// Each entry is column name, width and title separated by tabs. TrocarTermos later splits them
// again and relies on the title being the third piece.
const QStringList kColunasPartesAntiga{
    QStringLiteral("intParteId\t8\tCódigo"),
    QStringLiteral("strParte\t30\tNome"),
    QStringLiteral("strTipoParticipacao\t15\tParticipação"),
    QStringLiteral("strTipo\t12\tTipo"),
    QStringLiteral("strDocumento\t20\tDocumento"),
    QStringLiteral("strAlcunha\t20\tNome Fantasia / Alcunha"),
    QStringLiteral("strMae\t25\tMãe"),
    QStringLiteral("strPai\t25\tPai"),
    QStringLiteral("dtaNascimento\t10\tNascimento"),
};

}  // namespace

TFormEscolherProcesso::TFormEscolherProcesso(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormEscolherProcesso"));
    setWindowTitle(QStringLiteral("Escolher Processo"));
    Titulo->setText(QStringLiteral("Escolher Processo"));
    resize(900, 560);
    Tag = 1;  // Enter searches or chooses here

    lblTitulo = new QLabel(QStringLiteral("Número:"), AreaCliente);
    lblTitulo->setObjectName(QStringLiteral("lblTitulo"));
    NomesEntradaNumero nomes;
    nomes.numero = QStringLiteral("edtPesquisa");
    entradaNumero = new TEntradaNumeroProcesso(AreaCliente, *Eventos, nomes);
    entradaNumero->setObjectName(QStringLiteral("entradaNumero"));
    edtTexto = new QLineEdit(AreaCliente);
    edtTexto->setObjectName(QStringLiteral("edtTexto"));
    edtTexto->setFixedWidth(375);

    btnPesquisar =
        Botao(AreaCliente, QStringLiteral("btnPesquisar"), QStringLiteral("&Pesquisar (F8)"));
    menuPesquisar = new QMenu(btnPesquisar);
    menuPesquisar->setObjectName(QStringLiteral("menuPesquisar"));
    const std::pair<QString, Modo> itens[] = {
        {QStringLiteral("por Número Antigo"), Modo::NumeroAntigo},
        {QStringLiteral("Por Número Único "), Modo::NumeroUnico},
        {QStringLiteral("por Parte"), Modo::Parte},
        {QStringLiteral("por A&dvogado"), Modo::Advogado},
        {QStringLiteral("por OAB"), Modo::Oab},
        {QStringLiteral("por CDA"), Modo::Cda},
        {QStringLiteral("por Nº Origem (Precatória)"), Modo::Precatoria},
        {QStringLiteral("Por Numero do  Boleto"), Modo::Boleto}};
    for (const auto& [texto, modo] : itens) {
        QAction* acao = menuPesquisar->addAction(texto);
        // The init-capture copies the mode into the lambda; C++17 does not allow a structured
        // binding to be captured by its plain name.
        connect(acao, &QAction::triggered, this, [this, m = modo] { EscolherModo(m); });
    }
    // The button searches; its arrow opens the list of modes.
    auto* abrirMenu = Botao(AreaCliente, QStringLiteral("btnModos"), QStringLiteral("▾"));
    abrirMenu->setMenu(menuPesquisar);
    btnSelecionar =
        Botao(AreaCliente, QStringLiteral("btnSelecionar"), QStringLiteral("&Selecionar (F9)"));
    btnImprimir =
        Botao(AreaCliente, QStringLiteral("btnImprimir"), QStringLiteral("&Imprimir (F11)"));

    Todos = new QRadioButton(QStringLiteral("Todos"), AreaCliente);
    Todos->setObjectName(QStringLiteral("Todos"));
    Todos->setChecked(true);
    Autor = new QRadioButton(QStringLiteral("Autor"), AreaCliente);
    Autor->setObjectName(QStringLiteral("Autor"));
    Reu = new QRadioButton(QStringLiteral("Réu"), AreaCliente);
    Reu->setObjectName(QStringLiteral("Reu"));

    Conexao& conexao = Sessao().Conexao;
    cbListaPartes = new QCheckBox(QStringLiteral("Visualizar Partes do Processo"), AreaCliente);
    cbListaPartes->setObjectName(QStringLiteral("cbListaPartes"));
    chkCompetencia = new QCheckBox(QStringLiteral("Todas as Competências"), AreaCliente);
    chkCompetencia->setObjectName(QStringLiteral("chkCompetencia"));
    chkCompetencia->setChecked(true);
    dbLkpCompetencia = new TwwDBLookupCombo(AreaCliente, QStringLiteral("dbLkpCompetencia"));
    dbLkpCompetencia->LookupField = QStringLiteral("intCompetenciaId");
    dbLkpCompetencia->Selected = {QStringLiteral("strCompetencia\t40\tCompetência")};
    dbLkpCompetencia->setEnabled(false);
    chkProcessoStatus = new QCheckBox(QStringLiteral("Todos os Status"), AreaCliente);
    chkProcessoStatus->setObjectName(QStringLiteral("chkProcessoStatus"));
    chkProcessoStatus->setChecked(true);
    dbLkpProcessoStatus = new TwwDBLookupCombo(AreaCliente, QStringLiteral("dbLkpProcessoStatus"));
    dbLkpProcessoStatus->LookupField = QStringLiteral("intProcessoStatusId");
    dbLkpProcessoStatus->Selected = {QStringLiteral("strProcessoStatus\t30\tStatus")};
    dbLkpProcessoStatus->setEnabled(false);
    SqlCompetencia = new TADOQuery(this, QStringLiteral("SqlCompetencia"), conexao,
                                   escolha_processo::kSqlCompetencias);
    SqlProcessoStatus = new TADOQuery(this, QStringLiteral("SqlProcessoStatus"), conexao,
                                      escolha_processo::kSqlProcessoStatus);
    SqlPartes = new TADOQuery(this, QStringLiteral("SqlPartes"), conexao,
                              escolha_processo::kSqlPartesEscolhaAntiga);
    grdPartes = new TwwDBGrid(AreaCliente, QStringLiteral("grdPartes"));
    grdPartes->SetSelected(kColunasPartesAntiga);
    grdPartes->SetDataSource(new TDataSource(this, QStringLiteral("dsPartes"), SqlPartes));
    grdPartes->hide();

    Lista = new QTreeWidget(AreaCliente);
    Lista->setObjectName(QStringLiteral("Lista"));
    Lista->setHeaderHidden(true);
    Lista->setColumnCount(1);
    // The tree has one column, so any alignment inside a line's text depends on a fixed-width
    // font. The style hint lets Qt pick another typewriter face where Courier New is absent.
    QFont fonte = Lista->font();
    fonte.setFamily(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    Lista->setFont(fonte);
    Lista->setEditTriggers(QAbstractItemView::NoEditTriggers);
    btnReduzir = Botao(AreaCliente, QStringLiteral("btnReduzir"), QStringLiteral("Reduzir"));
    btnExpandir = Botao(AreaCliente, QStringLiteral("btnExpandir"), QStringLiteral("Expandir"));
    lblAguarde = new QLabel(kAguarde, AreaCliente);
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    lblAguarde->hide();
    lblResultado = new QLabel(AreaCliente);
    lblResultado->setObjectName(QStringLiteral("lblResultado"));
    lblBoleto = new QLabel(
        QStringLiteral("No. Boleto\nInformar apenas os 11 ou 17 primeiros dígitos, conforme o "
                       "caso.\nNão informar o traço(\"-\"), nem os dígitos de verificação."),
        AreaCliente);
    lblBoleto->setObjectName(QStringLiteral("lblBoleto"));
    lblTeclas = new QLabel(
        QStringLiteral("Por Nº  Anterior [F2]  |   Por  Nº Único  [F3]   |   Por Parte  [F4]  |  "
                       "Por Advogado [F5]  |  Por OAB [F6]  |  Por Outro ( Menu  botão pesquisar)"),
        AreaCliente);
    lblTeclas->setObjectName(QStringLiteral("lblTeclas"));

    auto* grade = new QGridLayout(AreaCliente);
    auto* linhaPesquisa = new QHBoxLayout;
    linhaPesquisa->addWidget(lblTitulo);
    linhaPesquisa->addWidget(entradaNumero);
    linhaPesquisa->addWidget(edtTexto);
    linhaPesquisa->addStretch(1);
    for (QRadioButton* r : {Todos, Autor, Reu}) linhaPesquisa->addWidget(r);
    grade->addLayout(linhaPesquisa, 0, 0, 1, 6);
    auto* linhaFiltros = new QHBoxLayout;
    linhaFiltros->addWidget(cbListaPartes);
    linhaFiltros->addWidget(chkCompetencia);
    linhaFiltros->addWidget(dbLkpCompetencia);
    linhaFiltros->addWidget(chkProcessoStatus);
    linhaFiltros->addWidget(dbLkpProcessoStatus);
    linhaFiltros->addStretch(1);
    auto* abaixoPesquisa = new QVBoxLayout;
    abaixoPesquisa->addLayout(linhaFiltros);
    abaixoPesquisa->addWidget(lblBoleto);
    grade->addLayout(abaixoPesquisa, 1, 0, 1, 6);
    grade->addWidget(btnPesquisar, 2, 0);
    grade->addWidget(abrirMenu, 2, 1);
    grade->addWidget(btnSelecionar, 2, 2);
    grade->addWidget(btnImprimir, 2, 3);
    grade->addWidget(btnReduzir, 2, 4);
    grade->addWidget(btnExpandir, 2, 5);
    grade->addWidget(lblAguarde, 3, 0, 1, 6);
    grade->addWidget(Lista, 4, 0, 1, 6);
    grade->addWidget(lblResultado, 5, 0, 1, 6);
    grade->addWidget(lblTeclas, 6, 0, 1, 6);
    grade->addWidget(grdPartes, 7, 0, 1, 6);
    grade->setRowStretch(4, 2);
    grade->setRowStretch(7, 1);
    grade->setColumnStretch(5, 1);

    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(btnImprimir, &QPushButton::clicked, this, [this] { btnImprimirClick(); });
    connect(btnReduzir, &QPushButton::clicked, Lista, &QTreeWidget::collapseAll);
    connect(btnExpandir, &QPushButton::clicked, Lista, &QTreeWidget::expandAll);
    connect(Lista, &QTreeWidget::itemDoubleClicked, this, [this] { btnSelecionarClick(); });
    connect(entradaNumero, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { btnPesquisarClick(); });
    // The entry's own buttons switch between the two number modes.
    connect(entradaNumero, &TEntradaNumeroProcesso::ModoMudou, this,
            [this](TEntradaNumeroProcesso::Modo m) {
                // Maps the entry's own mode type to the form's. The test below stops a loop:
                // EscolherModo sets modo_ before calling SetModo, so if that reports the change
                // back here, the modes already match and nothing happens.
                const Modo modo = m == TEntradaNumeroProcesso::Modo::NumeroAntigo
                                      ? Modo::NumeroAntigo
                                      : Modo::NumeroUnico;
                if (PorNumero(modo_) && modo != modo_) EscolherModo(modo);
            });
    // A pole or a filter changed in the party mode sets that mode again.
    for (QRadioButton* r : {Todos, Autor, Reu})
        connect(r, &QRadioButton::toggled, this, [this](bool marcado) {
            // Switching poles toggles two buttons, one off and one on; testing marcado makes the
            // change act once. Setting the party mode again clears the typed text and focuses the
            // search field, but keeps the filters.
            if (marcado && modo_ == Modo::Parte) EscolherModo(Modo::Parte);
        });
    connect(chkCompetencia, &QCheckBox::toggled, this, [this](bool todas) {
        dbLkpCompetencia->setEnabled(!todas);
        if (modo_ == Modo::Parte) EscolherModo(Modo::Parte);
    });
    connect(chkProcessoStatus, &QCheckBox::toggled, this, [this](bool todos) {
        dbLkpProcessoStatus->setEnabled(!todos);
        if (modo_ == Modo::Parte) EscolherModo(Modo::Parte);
    });
    for (TwwDBLookupCombo* filtro : {dbLkpCompetencia, dbLkpProcessoStatus})
        connect(filtro, &TwwDBLookupCombo::LookupValueMudou, this, [this] {
            if (modo_ == Modo::Parte) EscolherModo(Modo::Parte);
        });
    connect(cbListaPartes, &QCheckBox::toggled, this, [this](bool ver) {
        grdPartes->setVisible(ver && MostraPartes(modo_));
        if (ver)
            ListarPartes(Lista->currentItem());
        else
            SqlPartes->Close();
    });
    connect(Lista, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* linha) { ListarPartes(linha); });
    {
        // Computed once, when the form is built: a SetorId from 203 to 206 inclusive, or any of
        // the three menus being visible, sets the flag. SetorId 204 qualifies by itself, 207 needs
        // one of the menus. ListarPartes passes the result to the party query as S or N.
        const TSessao& sessao = Sessao();
        AcessoIrrestrito = (sessao.SetorId >= 203 && sessao.SetorId <= 206) ||
                           sessao.MenuVisivel(QStringLiteral("menuContadoria")) ||
                           sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao")) ||
                           sessao.MenuVisivel(QStringLiteral("menuAdministracao"));
    }
    Eventos->Registrar({{QStringLiteral("edtTexto"), QuandoControle::Tecla,
                         [this](QKeyEvent& tecla) {
                             // Enter searches. In modes where SomenteNumeros holds, a character
                             // that CaracterePermitidoNumero refuses is swallowed by returning
                             // true. The empty-text test must come first, because keys such as the
                             // arrows carry no text and at(0) on an empty string is out of range.
                             if (Enter(tecla)) {
                                 btnPesquisarClick();
                                 return true;
                             }
                             // The slip's number: what a number may hold passes.
                             if (SomenteNumeros(modo_) && !tecla.text().isEmpty() &&
                                 !CaracterePermitidoNumero(tecla.text().at(0)))
                                 return true;
                             return false;
                         }},
                        {QStringLiteral("Lista"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
                             if (!Enter(tecla)) return false;
                             btnSelecionarClick();
                             return true;
                         }}});
}

// Prepares each showing: the earlier choice is reset, closed lookup queries are opened again and
// the focus is placed. Mode, typed text and result list survive from the previous showing, because
// EscolherModo runs here just the first time.
void TFormEscolherProcesso::FormShow() {
    TFormModelo::FormShow();
    ProcessoEscolhido = -1;
    Cancelado = false;
    TrocarTermos();
    if (!SqlCompetencia->Active()) {
        SqlCompetencia->Open();
        dbLkpCompetencia->DefinirConsulta(*SqlCompetencia);
    }
    if (!SqlProcessoStatus->Active()) {
        SqlProcessoStatus->Open();
        dbLkpProcessoStatus->DefinirConsulta(*SqlProcessoStatus);
    }
    if (primeiraVez_) {
        primeiraVez_ = false;
        EscolherModo(Modo::NumeroUnico);
    }
    // With a registry office the origin part starts with its first court's unit.
    TSessao& sessao = Sessao();
    // Part 5 is the origin unit of the number. It is filled only while empty, so a value already
    // typed stays, and after EscolherModo above, which resets the number text.
    if (sessao.CartorioId > 0 && entradaNumero->EditParte(5)->text().isEmpty()) {
        QString sql = escolha_processo::kSqlUnidadeOrigem;
        // The text --1 is a marker inside the SQL, replaced by the registry office filter before
        // the query runs. To the database an unreplaced marker would be a mere comment.
        sql.replace(QStringLiteral("--1"), escolha_processo::kFiltroVaraDoCartorio);
        Query origem(sessao.Conexao, sql);
        origem.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
        origem.ParamByName("intCartorioId") = sessao.CartorioId;
        origem.Open();
        if (!origem.Eof() && !origem.FieldByName("intUnidadeOrigemId").IsNull())
            entradaNumero->EditParte(5)->setText(
                PreencherComZeros(origem.FieldByName("intUnidadeOrigemId").AsString(), 4));
    }
    if (Lista->topLevelItemCount() > 0)
        Lista->setFocus();
    else
        FocarPesquisa();
}

void TFormEscolherProcesso::FecharClick() {
    TFormModelo::FecharClick();
    Cancelado = true;
    SqlPartes->Close();
    SqlCompetencia->Close();
    SqlProcessoStatus->Close();
}

void TFormEscolherProcesso::TrocarTermos() {
    for (QLabel* rotulo : findChildren<QLabel*>())
        rotulo->setText(resumo_processo::ComTermos(rotulo->text()));
    QStringList colunas = grdPartes->Selected();
    for (QString& coluna : colunas) {
        // An entry made of strMae, 25 and Mãe splits into three pieces, and only Mãe at index 2 is
        // replaced; the column name must stay as it is, since it names the field shown. An entry
        // without a title is left alone.
        QStringList partes = coluna.split(u'\t');
        if (partes.size() > 2) partes[2] = resumo_processo::ComTermos(partes[2]);
        coluna = partes.join(u'\t');
    }
    grdPartes->SetSelected(colunas);
}

// Loads the parties of the case on the given line. The query is closed first, so whichever early
// return is taken, no parties of another case remain. A null line, a group line or a text without
// an id ends there.
void TFormEscolherProcesso::ListarPartes(QTreeWidgetItem* linha) {
    SqlPartes->Close();
    if (!cbListaPartes->isChecked() || !linha) return;
    // A case line is at the first level in the number modes, below its group otherwise.
    const bool nivelCerto =
        PorNumero(modo_) ? linha->parent() == nullptr : linha->parent() != nullptr;
    const std::optional<int> id = nivelCerto ? IdDaLinha(linha->text(0)) : std::nullopt;
    if (!id) return;
    SqlPartes->ParamByName("intProcessoId") = *id;
    SqlPartes->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    SqlPartes->ParamByName("bolAcessoIrrestrito") =
        AcessoIrrestrito ? QStringLiteral("S") : QStringLiteral("N");
    try {
        SqlPartes->Open();
    } catch (const std::exception&) {
        // The list stays empty; the case itself can still be chosen.
        SqlPartes->Close();
    }
}

// Handles the form's function keys before the base class. Setting Key to 0 marks the key as used,
// and the early return keeps the base handler from seeing it. A key with a modifier, such as
// Ctrl+F4, goes straight to the base.
void TFormEscolherProcesso::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Shift == Qt::NoModifier) {
        const std::pair<int, Modo> teclasModo[] = {{Qt::Key_F2, Modo::NumeroAntigo},
                                                   {Qt::Key_F3, Modo::NumeroUnico},
                                                   {Qt::Key_F4, Modo::Parte},
                                                   {Qt::Key_F5, Modo::Advogado},
                                                   {Qt::Key_F6, Modo::Oab}};
        for (const auto& [tecla, modo] : teclasModo)
            if (Key == tecla) {
                EscolherModo(modo);
                Key = 0;
                return;
            }
        switch (Key) {
            case Qt::Key_Escape:
                FocarPesquisa();
                Key = 0;
                return;
            case Qt::Key_F8:
                btnPesquisarClick();
                Key = 0;
                return;
            case Qt::Key_F9:
                btnSelecionarClick();
                Key = 0;
                return;
            case Qt::Key_F11:
                if (btnImprimir->isEnabled()) btnImprimirClick();
                Key = 0;
                return;
            default:
                break;
        }
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// Switches the form to a mode and resets the search text; calling it with the current mode is a
// plain reset, as the filter handlers do. modo_ is set first because FocarPesquisa and the
// ModoMudou handler read it during this call.
void TFormEscolherProcesso::EscolherModo(Modo modo) {
    modo_ = modo;
    const TextosModo textos = Textos(modo);
    setWindowTitle(textos.titulo);
    Titulo->setText(textos.titulo);
    lblTitulo->setText(textos.rotulo);
    const bool numero = PorNumero(modo);
    entradaNumero->setVisible(numero);
    edtTexto->setVisible(!numero);
    edtTexto->clear();
    if (numero) {
        entradaNumero->SetModo(modo == Modo::NumeroAntigo
                                   ? TEntradaNumeroProcesso::Modo::NumeroAntigo
                                   : TEntradaNumeroProcesso::Modo::NumeroUnico);
        entradaNumero->SetTextoNumero(QString());
    }
    // Hiding does not change the state of these controls, so a pole or filter picked earlier
    // applies again when the party mode returns. Other modes ignore them, since btnPesquisarClick
    // binds them only for Parte.
    for (QRadioButton* r : {Todos, Autor, Reu}) r->setVisible(modo == Modo::Parte);
    for (QWidget* filtro : std::initializer_list<QWidget*>{chkCompetencia, dbLkpCompetencia,
                                                           chkProcessoStatus, dbLkpProcessoStatus})
        filtro->setVisible(modo == Modo::Parte);
    cbListaPartes->setVisible(MostraPartes(modo));
    grdPartes->setVisible(cbListaPartes->isChecked() && MostraPartes(modo));
    lblBoleto->setVisible(modo == Modo::Boleto);
    btnImprimir->setEnabled(Imprime(modo));
    FocarPesquisa();
}

void TFormEscolherProcesso::FocarPesquisa() {
    if (PorNumero(modo_))
        entradaNumero->FocarNumero();
    else
        edtTexto->setFocus();
}

QString TFormEscolherProcesso::TextoPesquisa() const {
    return PorNumero(modo_) ? entradaNumero->TextoNumero() : edtTexto->text().trimmed();
}

// Decides the second argument of Padrao in the text searches. With CartorioId 0 it is true at
// once; with 7, one of the two distribution menus must be visible.
bool TFormEscolherProcesso::QualquerPosicao() const {
    const TSessao& sessao = Sessao();
    return sessao.CartorioId < 1 || sessao.MenuVisivel(QStringLiteral("menuPreDistribuicao")) ||
           sessao.MenuVisivel(QStringLiteral("menuDistribuicaoExterna"));
}

// Runs in stages: refuse bad input, bind the parameters of the mode, empty the list, run the
// query, build the tree. Refusals return before the list is cleared, so the previous results stay
// on screen when the input is rejected.
void TFormEscolherProcesso::btnPesquisarClick() {
    SqlPartes->Close();
    FiltrosParte filtros;
    filtros.todasCompetencias = chkCompetencia->isChecked();
    filtros.competenciaEscolhida = !dbLkpCompetencia->LookupValue().isEmpty();
    filtros.todosStatus = chkProcessoStatus->isChecked();
    filtros.statusEscolhido = !dbLkpProcessoStatus->LookupValue().isEmpty();
    if (const std::optional<QString> recusa = RecusaPesquisa(modo_, TextoPesquisa(), filtros)) {
        ShowMessage(*recusa);
        FocarPesquisa();
        return;
    }
    TSessao& sessao = Sessao();
    Query busca(sessao.Conexao, SqlPesquisa(modo_));
    busca.CommandTimeout = 300;
    busca.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    switch (modo_) {
        case Modo::NumeroUnico: {
            // A unified number has the form NNNNNNN-DD.AAAA.J.TR.OOOO, six parts indexed from 0.
            // The search uses NNNNNNN, DD, AAAA and OOOO, at 0, 1, 2 and 5, and leaves out J and
            // TR at 3 and 4.
            const PartesNumeroUnico partes = entradaNumero->Partes();
            const auto n = NumeroUnicoDaPesquisa(partes[0], partes[1], partes[2], partes[5]);
            if (!n) {
                ShowMessage(kValorInvalido);
                return;
            }
            busca.ParamByName("intNSequencial") = n->sequencial;
            busca.ParamByName("intNDV") = n->dv;
            busca.ParamByName("intNAno") = n->ano;
            busca.ParamByName("intNUnidadeOrigem") = n->origem;
            break;
        }
        case Modo::NumeroAntigo: {
            const auto id = NumeroAntigoDaPesquisa(entradaNumero->TextoNumero());
            if (!id) {
                ShowMessage(kValorInvalido);
                return;
            }
            busca.ParamByName("intProcessoId") = *id;
            break;
        }
        case Modo::Parte:
            busca.ParamByName("strPesquisa") = Padrao(edtTexto->text(), QualquerPosicao());
            // Without the registry right the excluded parties stay out.
            busca.ParamByName("bolParteExcluida") =
                sessao.DireitoCadastroProcesso ? QVariant() : QVariant(QStringLiteral("N"));
            busca.ParamByName("bolAtivoPassivo") =
                Autor->isChecked() ? QVariant(QStringLiteral("A"))
                : Reu->isChecked() ? QVariant(QStringLiteral("P"))
                                   : QVariant();
            busca.ParamByName("intCompetenciaId") =
                chkCompetencia->isChecked() ? QVariant()
                                            : QVariant(dbLkpCompetencia->LookupValue().toInt());
            busca.ParamByName("intProcessoStatusId") =
                chkProcessoStatus->isChecked()
                    ? QVariant()
                    : QVariant(dbLkpProcessoStatus->LookupValue().toInt());
            break;
        default:
            busca.ParamByName("strPesquisa") = Padrao(edtTexto->text(), QualquerPosicao());
            break;
    }

    // From here the old results are gone. The list stays hidden behind the waiting label while it
    // is refilled, so a path that keeps the form open has to show it again.
    Lista->clear();
    Lista->hide();
    lblAguarde->show();
    lblResultado->clear();
    contagem_ = 0;
    bool mascarado = false;
    try {
        CursorEspera espera;
        busca.Open();
    } catch (const std::exception& erro) {
        lblAguarde->hide();
        Lista->show();
        MensagemAviso(QString::fromUtf8(erro.what()));
        return;
    }
    const bool porNumero = PorNumero(modo_);
    // pai is null and grupo -1 until a first group exists. A new group line is made whenever
    // intCodigoPai differs from the previous row, so the query has to return rows ordered by
    // group: codes 7, 7, 9 give two groups with two and one cases, while 7, 9, 7 would give three
    // groups.
    QTreeWidgetItem* pai = nullptr;
    int grupo = -1;
    for (busca.First(); !busca.Eof(); busca.Next()) {
        const bool oculto = busca.FieldByName("bolMascarado").AsString() == QLatin1String("S");
        if (porNumero) {
            // Number searches give a flat list. A masked row is listed but not counted, and it
            // also blocks the automatic choice further down.
            new QTreeWidgetItem(Lista, {busca.FieldByName("item").AsString()});
            if (oculto)
                mascarado = true;
            else
                ++contagem_;
            continue;
        }
        const int codigo = busca.FieldByName("intCodigoPai").AsInteger();
        if (!pai || codigo != grupo) {
            pai = new QTreeWidgetItem(Lista, {busca.FieldByName("item").AsString()});
            grupo = codigo;
        }
        new QTreeWidgetItem(pai, {busca.FieldByName("subitem").AsString()});
        ++contagem_;
    }
    Lista->expandAll();
    lblAguarde->hide();
    lblResultado->setText(TextoContagem(contagem_));
    // Chooses the case directly when a number search finds exactly one line and it is not masked.
    // One plain and one masked row also give contagem_ 1, but the row count of 2 stops the choice.
    // If no id can be read from the line, the list is shown as usual.
    if (porNumero && contagem_ == 1 && !mascarado && Lista->topLevelItemCount() == 1) {
        if (const auto id = IdDaLinha(Lista->topLevelItem(0)->text(0))) {
            Escolher(*id);
            return;
        }
    }
    Lista->show();
    // contagem_ is 0 when nothing was found and also when a number search found masked rows alone;
    // then the focus returns to the search field. Otherwise the first top-level line becomes
    // current, which in the grouped modes is a group and not yet a case.
    if (contagem_ > 0) {
        Lista->setCurrentItem(Lista->topLevelItem(0));
        Lista->setFocus();
    } else {
        FocarPesquisa();
    }
}

// Applies the same level rule as ListarPartes. A group line is refused, since its id belongs to
// the group and not to a case. On refusal the choice is reset to -1, so no earlier id lingers.
void TFormEscolherProcesso::btnSelecionarClick() {
    QTreeWidgetItem* linha = Lista->currentItem();
    const bool nivelCerto =
        linha && (PorNumero(modo_) ? linha->parent() == nullptr : linha->parent() != nullptr);
    const std::optional<int> id = nivelCerto ? IdDaLinha(linha->text(0)) : std::nullopt;
    if (!id) {
        ProcessoEscolhido = -1;
        ShowMessage(kSelecioneProcesso);
        return;
    }
    Escolher(*id);
}

void TFormEscolherProcesso::Escolher(int id) {
    ProcessoEscolhido = id;
    Close();
}

void TFormEscolherProcesso::btnImprimirClick() {
    if (!Imprime(modo_)) return;
    const bool parte = modo_ == Modo::Parte;
    // The person's line, or the line above a selected case.
    QTreeWidgetItem* linha = Lista->currentItem();
    // The report is about the person, so a selected case stands for the group above it; IdDoGrupo
    // then reads the group's own id. With nothing selected, or no id, the user is asked to select
    // first.
    if (linha && linha->parent()) linha = linha->parent();
    const std::optional<int> id = linha ? IdDoGrupo(linha->text(0)) : std::nullopt;
    if (!id) {
        MensagemAviso(parte ? kSelecioneParte : kSelecioneAdvogado);
        return;
    }
    const int comarca = Sessao().ComarcaId;
    try {
        // The report functions are static members of the other form that may be unset, hence the
        // test before the call. If the one for the mode is unset, control falls to the last branch
        // and its message.
        if (parte && TFormEscolherProcessoNovo2::ImprimirRelatorioParte) {
            FiltroRelatorioParte filtro;
            filtro.ParteId = *id;
            filtro.ComarcaId = comarca;
            filtro.Polo = Autor->isChecked() ? QStringLiteral("A")
                          : Reu->isChecked() ? QStringLiteral("P")
                                             : QStringLiteral("%");
            TFormEscolherProcessoNovo2::ImprimirRelatorioParte(this, filtro);
        } else if (!parte && TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado) {
            TFormEscolherProcessoNovo2::ImprimirRelatorioAdvogado(this, *id, comarca);
        } else {
            MensagemAviso(QStringLiteral("Não foi possível gerar o relatório."));
        }
    } catch (const std::exception& erro) {
        MensagemAviso(QStringLiteral("Não foi possível gerar o relatório.\n") +
                      QString::fromUtf8(erro.what()));
    }
}
