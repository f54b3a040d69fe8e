/*
 * Searches execution cases by one of four modes and leaves the chosen case id in
 * ProcessoEscolhido. EscolherModo decides which input is visible; btnPesquisarClick then builds
 * the query from the mode, the number format and the status radio buttons. Results form a flat
 * list for NumeroVEC and a two-level tree for the other modes, and btnSelecionarClick relies on
 * that same difference to tell which lines are cases. Both a single hit by number and a manual
 * choice end in Escolher, which stores the id and closes.
 */
#include "penal/FormEscolherProcessoVEC.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/EntradaNumeroProcesso.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/Query.h"

using namespace escolha_vec;

namespace {

// The list's lines read as a table only in a fixed-width font.
QFont FonteFixa(QFont fonte) {
    fonte.setFamily(QStringLiteral("Courier New"));
    fonte.setStyleHint(QFont::TypeWriter);
    return fonte;
}

}  // namespace

TFormEscolherProcessoVEC::TFormEscolherProcessoVEC(QWidget* dono) : TFormModelo(dono) {
    setObjectName(QStringLiteral("FormEscolherProcessoVEC"));
    setWindowTitle(QStringLiteral("Escolher Processo VEC"));
    Titulo->setText(QStringLiteral("Escolher Processo VEC"));
    resize(1000, 560);
    Tag = 1;  // Enter searches or chooses here

    btnProcessoVEC =
        BotaoTexto(AreaCliente, QStringLiteral("btnProcessoVEC"), QStringLiteral("&Nº VEC (F2)"));
    btnSentenciado = BotaoTexto(AreaCliente, QStringLiteral("btnSentenciado"),
                                QStringLiteral("&Sentenciado (F3)"));
    btnVulgo = BotaoTexto(AreaCliente, QStringLiteral("btnVulgo"), QStringLiteral("&Vulgo (F4)"));
    btnProcessoConhecimento = BotaoTexto(AreaCliente, QStringLiteral("btnProcessoConhecimento"),
                                         QStringLiteral("Nº &Conhec. (F5)"));
    btnPesquisar =
        BotaoTexto(AreaCliente, QStringLiteral("btnPesquisar"), QStringLiteral("&Pesquisar (F8)"));
    btnSelecionar = BotaoTexto(AreaCliente, QStringLiteral("btnSelecionar"),
                               QStringLiteral("&Selecionar (F9)"));
    lblPesquisa = new QLabel(AreaCliente);
    lblPesquisa->setObjectName(QStringLiteral("lblPesquisa"));
    edtPesquisa = new QLineEdit(AreaCliente);
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    // The number entry gets Ctrl+F1 and Ctrl+F2 for its two formats. They do not clash with the
    // form's F2, because FormKeyDown switches modes on unmodified keys.
    OpcoesEntradaNumero opcoes;
    opcoes.atalhoNumeroUnico = QKeySequence(Qt::CTRL | Qt::Key_F1);
    opcoes.atalhoNumeroAntigo = QKeySequence(Qt::CTRL | Qt::Key_F2);
    opcoes.atalhosSomenteVisivel = true;
    entradaNumero = new TEntradaNumeroProcesso(AreaCliente, *Eventos, {}, opcoes);
    entradaNumero->setObjectName(QStringLiteral("entradaNumero"));
    rbTodos = new QRadioButton(QStringLiteral("&Todos"), AreaCliente);
    rbTodos->setObjectName(QStringLiteral("rbTodos"));
    // The three buttons share a parent, so Qt keeps them mutually exclusive. One is checked from
    // the start, which gives the first search a defined status.
    rbTodos->setChecked(true);
    rbTramitando = new QRadioButton(QStringLiteral("Tra&mitando"), AreaCliente);
    rbTramitando->setObjectName(QStringLiteral("rbTramitando"));
    rbArquivado = new QRadioButton(QStringLiteral("&Arquivado"), AreaCliente);
    rbArquivado->setObjectName(QStringLiteral("rbArquivado"));
    lblCabecalho = new QLabel(AreaCliente);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    lblCabecalho->setFont(FonteFixa(lblCabecalho->font()));
    tvProcessos = new QTreeWidget(AreaCliente);
    tvProcessos->setObjectName(QStringLiteral("tvProcessos"));
    tvProcessos->setHeaderHidden(true);
    tvProcessos->setColumnCount(1);
    tvProcessos->setFont(FonteFixa(tvProcessos->font()));
    tvProcessos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lblContagem = new QLabel(AreaCliente);
    lblContagem->setObjectName(QStringLiteral("lblContagem"));

    auto* grade = new QGridLayout(AreaCliente);
    auto* modos = new QHBoxLayout;
    for (QPushButton* b : {btnProcessoVEC, btnSentenciado, btnVulgo, btnProcessoConhecimento})
        modos->addWidget(b);
    modos->addStretch(1);
    for (QRadioButton* r : {rbTodos, rbTramitando, rbArquivado}) modos->addWidget(r);
    grade->addLayout(modos, 0, 0, 1, 4);
    grade->addWidget(lblPesquisa, 1, 0);
    grade->addWidget(edtPesquisa, 1, 1);
    // Shares cell (1, 1) with edtPesquisa on purpose. EscolherModo shows one and hides the other,
    // so the two must keep opposite visibility or they would overlap.
    grade->addWidget(entradaNumero, 1, 1);
    grade->addWidget(btnPesquisar, 1, 2);
    grade->addWidget(btnSelecionar, 1, 3);
    grade->addWidget(lblCabecalho, 2, 0, 1, 4);
    grade->addWidget(tvProcessos, 3, 0, 1, 4);
    grade->addWidget(lblContagem, 4, 0, 1, 4);
    grade->setRowStretch(3, 1);
    grade->setColumnStretch(1, 1);

    connect(btnProcessoVEC, &QPushButton::clicked, this, [this] { EscolherModo(Modo::NumeroVEC); });
    connect(btnSentenciado, &QPushButton::clicked, this,
            [this] { EscolherModo(Modo::Sentenciado); });
    connect(btnVulgo, &QPushButton::clicked, this, [this] { EscolherModo(Modo::Vulgo); });
    connect(btnProcessoConhecimento, &QPushButton::clicked, this,
            [this] { EscolherModo(Modo::Conhecimento); });
    connect(btnPesquisar, &QPushButton::clicked, this, [this] { btnPesquisarClick(); });
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });
    connect(tvProcessos, &QTreeWidget::itemDoubleClicked, this, [this] { btnSelecionarClick(); });
    connect(entradaNumero, &TEntradaNumeroProcesso::Confirmado, this,
            [this] { btnPesquisarClick(); });
    // Enter searches from the text field and chooses from the list. As a search with results moves
    // the focus to the list, Enter twice can find and choose a case by number; in the grouped
    // modes the user must first move down from the group line to a case. Both handlers are tied by
    // object name.
    Eventos->Registrar(
        {{QStringLiteral("edtPesquisa"), QuandoControle::Tecla,
          [this](QKeyEvent& tecla) {
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              btnPesquisarClick();
              return true;
          }},
         {QStringLiteral("tvProcessos"), QuandoControle::Tecla, [this](QKeyEvent& tecla) {
              if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter) return false;
              btnSelecionarClick();
              return true;
          }}});
}

void TFormEscolherProcessoVEC::FormShow() {
    TFormModelo::FormShow();
    // The result is cleared on every showing even though the list may stay filled, so a case
    // chosen last time is not reported again unless the user chooses it again.
    ProcessoEscolhido = -1;
    Cancelado = false;
    // The mode, the list and the text stay between showings of one loop.
    if (!modoDefinido_) EscolherModo(Modo::NumeroVEC);
}

// Leaves ProcessoEscolhido alone and sets the flag before closing, so the caller finds it set when
// the form returns.
void TFormEscolherProcessoVEC::FecharClick() {
    Cancelado = true;
    Close();
}

// Plain function keys switch the mode, search or choose, and Key is set to 0 once handled.
// Anything else, including keys with a modifier, goes to the base form.
void TFormEscolherProcessoVEC::FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) {
    if (Shift == Qt::NoModifier) {
        switch (Key) {
            case Qt::Key_F2:
                EscolherModo(Modo::NumeroVEC);
                Key = 0;
                return;
            case Qt::Key_F3:
                EscolherModo(Modo::Sentenciado);
                Key = 0;
                return;
            case Qt::Key_F4:
                EscolherModo(Modo::Vulgo);
                Key = 0;
                return;
            case Qt::Key_F5:
                EscolherModo(Modo::Conhecimento);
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
            case Qt::Key_Escape:
                // Escape is used up here, so it does not reach the base form: it takes the user
                // back from the list to whichever input the current mode shows.
                if (modo_ == Modo::Conhecimento)
                    entradaNumero->FocarNumero();
                else
                    edtPesquisa->setFocus();
                Key = 0;
                return;
            default:
                break;
        }
    }
    TFormModelo::FormKeyDown(Key, Shift);
}

// Sets modoDefinido_, which stops FormShow from going back to the number mode on later showings.
// The input is cleared but the result tree is not, so lines of the previous mode stay visible
// until the next search; btnSelecionarClick judges them by the new mode.
void TFormEscolherProcessoVEC::EscolherModo(Modo modo) {
    modo_ = modo;
    modoDefinido_ = true;
    const TextosModo textos = Textos(modo);
    setWindowTitle(textos.titulo);
    Titulo->setText(textos.titulo);
    lblPesquisa->setText(textos.rotulo);
    lblCabecalho->setText(textos.cabecalho);
    edtPesquisa->clear();
    const bool conhecimento = modo == Modo::Conhecimento;
    edtPesquisa->setVisible(!conhecimento);
    entradaNumero->setVisible(conhecimento);
    if (conhecimento) {
        // Each switch to this mode begins again with the unique-number format and an empty number,
        // even if the old format was in use before.
        entradaNumero->SetModo(TEntradaNumeroProcesso::Modo::NumeroUnico);
        entradaNumero->LimparParaProximo();
        entradaNumero->SetTextoNumero(QString());
    } else {
        edtPesquisa->setFocus();
    }
}

Situacao TFormEscolherProcessoVEC::SituacaoEscolhida() const {
    if (rbTramitando->isChecked()) return Situacao::Tramitando;
    if (rbArquivado->isChecked()) return Situacao::Arquivado;
    return Situacao::Todos;
}

// Reads whichever input is visible. The text is trimmed here for the empty check, so blanks alone
// are refused; the search itself passes the field's text on as typed.
QString TFormEscolherProcessoVEC::TextoPesquisa() const {
    return modo_ == Modo::Conhecimento ? entradaNumero->TextoNumero()
                                       : edtPesquisa->text().trimmed();
}

void TFormEscolherProcessoVEC::btnPesquisarClick() {
    if (TextoPesquisa().isEmpty()) {
        ShowMessage(kDigiteValor);
        if (modo_ == Modo::Conhecimento)
            entradaNumero->FocarNumero();
        else
            edtPesquisa->setFocus();
        return;
    }
    TSessao& sessao = Sessao();
    const bool temCartorio = sessao.CartorioId > 0;
    // Read in every mode because SqlEscolha takes it as an argument. The parameters bound below
    // depend on it in the Conhecimento mode, where the statement and the bound names must agree on
    // the format.
    const NumeroConhecimento numero =
        entradaNumero->ModoAtual() == TEntradaNumeroProcesso::Modo::NumeroUnico
            ? NumeroConhecimento::Unico
            : NumeroConhecimento::Antigo;
    // The old results go before the input is fully checked, so a number refused further down
    // leaves an empty list that matches its "no case" label. From here on, each early return must
    // also replace the waiting text in lblContagem.
    tvProcessos->clear();
    contagem_ = 0;
    lblContagem->setText(kAguarde);

    Query busca(sessao.Conexao, SqlEscolha(modo_, numero, SituacaoEscolhida()));
    busca.CommandTimeout = 300;
    busca.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    switch (modo_) {
        case Modo::NumeroVEC: {
            // The number as NumeroVECPesquisado returns it is written back to the field, so the
            // user sees what was really searched.
            const QString typed = NumeroVECPesquisado(edtPesquisa->text());
            edtPesquisa->setText(typed);
            busca.ParamByName("strNumeroProcessoVEC") = ParametroPesquisa(typed, temCartorio);
            break;
        }
        case Modo::Sentenciado:
            busca.ParamByName("strParte") = ParametroPesquisa(edtPesquisa->text(), temCartorio);
            break;
        case Modo::Vulgo:
            busca.ParamByName("strVulgo") = ParametroPesquisa(edtPesquisa->text(), temCartorio);
            break;
        case Modo::Conhecimento:
            // The old format is bound as one text. This break leaves the whole switch, so the
            // split into parts below is reached by the unique format alone.
            if (numero == NumeroConhecimento::Antigo) {
                busca.ParamByName("strProcessoOrigem") = entradaNumero->TextoNumero();
                break;
            }
            // Sequence, check digits, year and origin unit come from positions 0, 1, 2 and 5.
            // Positions 3 and 4 are not used in the search.
            const PartesNumeroUnico partes = entradaNumero->Partes();
            const std::optional<PartesConhecimento> p =
                PartesDoConhecimento(partes[0], partes[1], partes[2], partes[5]);
            if (!p) {
                ShowMessage(kValorInvalido);
                lblContagem->setText(kNenhumProcesso);
                return;
            }
            busca.ParamByName("intNSequencial") = p->sequencial;
            busca.ParamByName("intNDV") = p->dv;
            busca.ParamByName("intNAno") = p->ano;
            // The origin unit may be missing. Its parameter is still set, to an empty QVariant, so
            // no value is made up for it.
            busca.ParamByName("intNUnidadeOrigem") =
                p->unidadeOrigem ? QVariant(*p->unidadeOrigem) : QVariant();
            break;
    }
    {
        // The block limits the life of espera to the opening of the query; it is gone before the
        // list is filled or the form closes.
        CursorEspera espera;
        busca.Open();
    }
    const bool arvore = modo_ != Modo::NumeroVEC;
    QTreeWidgetItem* pai = nullptr;
    QVariant chavePai;
    int ultimoId = -1;
    // Grouped rows are compared with the row just before them, so rows of one group must arrive
    // together. Keys 7, 7, 9 give two group lines with two cases and one; 7, 9, 7 would give three
    // group lines, with 7 shown twice.
    for (busca.First(); !busca.Eof(); busca.Next()) {
        const int id = busca.FieldByName("id").AsInteger();
        if (!arvore) {
            auto* linha = new QTreeWidgetItem(tvProcessos, {busca.FieldByName("item").AsString()});
            linha->setData(0, Qt::UserRole, id);
            ++contagem_;
            ultimoId = id;
            continue;
        }
        const QVariant chave = busca.FieldByName("subsqlid").Value();
        // The test on pai covers the first row. Without it, an empty first key would equal the
        // still empty chavePai, and the case would be created with no group line above it.
        if (!pai || chave != chavePai) {
            pai = new QTreeWidgetItem(tvProcessos, {busca.FieldByName("item").AsString()});
            chavePai = chave;
        }
        auto* filho = new QTreeWidgetItem(pai, {busca.FieldByName("subitem").AsString()});
        // The id goes on the case line and not on its group line, which is how btnSelecionarClick
        // can refuse a group. The count likewise covers cases: two groups with three cases in all
        // count as 3.
        filho->setData(0, Qt::UserRole, id);
        ++contagem_;
    }
    tvProcessos->expandAll();
    lblContagem->setText(TextoContagem(contagem_));
    // A single hit by number is chosen without asking. In the grouped modes even one hit waits for
    // the user, and ultimoId is not filled there.
    if (modo_ == Modo::NumeroVEC && contagem_ == 1) {
        Escolher(ultimoId);
        return;
    }
    if (tvProcessos->topLevelItemCount() > 0) {
        tvProcessos->setCurrentItem(tvProcessos->topLevelItem(0));
        tvProcessos->setFocus();
    } else if (modo_ == Modo::Conhecimento) {
        entradaNumero->FocarNumero();
    } else {
        edtPesquisa->setFocus();
    }
}

// Accepts a line if its level fits the current mode: top level for NumeroVEC, below a group
// otherwise. This also refuses lines left over from a switch between the flat and grouped modes: a
// flat line has no parent, and a group line carries no id. A refusal resets the result to -1 and
// keeps the form open.
void TFormEscolherProcessoVEC::btnSelecionarClick() {
    QTreeWidgetItem* linha = tvProcessos->currentItem();
    const bool nivelCerto = linha && (modo_ == Modo::NumeroVEC ? linha->parent() == nullptr
                                                               : linha->parent() != nullptr);
    const QVariant id = nivelCerto ? linha->data(0, Qt::UserRole) : QVariant();
    if (!id.isValid()) {
        ProcessoEscolhido = -1;
        ShowMessage(kSelecioneProcesso);
        return;
    }
    Escolher(id.toInt());
}

// The id is stored before Close, so it is already in place when the caller regains control.
void TFormEscolherProcessoVEC::Escolher(int id) {
    ProcessoEscolhido = id;
    Close();
}
