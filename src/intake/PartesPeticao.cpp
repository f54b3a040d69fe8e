/*
 * Builds the three boxes of a petition that name its author, its defendant and the author's
 * lawyer, and keeps typed text in step with the register's records. Both parties run through the
 * same routines, which receive a LadoParte telling them which side's controls to work on. A
 * document or bar number is the key: a change to it empties the name and id found by it, and
 * leaving the field with no name beside it starts the search again. Code that fills a side must
 * therefore write the key first and the name and id after it. Typing a party's name by hand goes
 * the other way and drops the document and id. Once both names are in, cases already held between
 * the same two parties are looked up and offered for viewing.
 */
#include "intake/PartesPeticao.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EventosControles.h"
#include "framework/Sessao.h"
#include "intake/AbaPeticao.h"
#include "intake/FormListaAdvogados.h"
#include "intake/FormListaPartes.h"
#include "intake/FormResumoProcessos.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "records/FormCadastrarParte.h"

namespace {

// The lawyer search among the other kinds of representatives (its condition follows).
const QString kSqlAdvogadosOutros = QStringLiteral("select * from tblAdvogado  where  ");

// The lawyer of a bar number and state: the number as typed, a % or _ in it
// no wildcard.
const QString kSqlAdvogadoPorOab = QStringLiteral(
    "select * from tblAdvogado  where bolAdvogado = 'S'    and stroab = "
    ":stroab    and intufoabid = :intUFId ");

// The masks hold 3+3+3+2 = 11 digits for a CPF and 2+3+3+4+2 = 14 for a CNPJ, the two lengths by
// which VerificarDocumentoAutor tells the kinds apart.
const QString kMascaraCPF = QStringLiteral("999.999.999-99");
const QString kMascaraCNPJ = QStringLiteral("99.999.999/9999-99");

// Whether the digits (no punctuation) are a CPF (tipo 1) or CNPJ (tipo 2)
// with right check digits; a text with anything but digits is not.
bool DigitosValidos(const QString& digitos, int tipo) {
    try {
        return Sessao().ValidarDigitosCPFCNPJ(digitos, tipo);
    } catch (const std::exception&) {
        // A number the check cannot read is no valid document; the caller
        // tells the user that the document is refused.
        return false;
    }
}

// The stored number goes through fnRemoverMascara because the parameter is bound without
// punctuation. Each matching document gives a row, so one number can bring several parties. The
// list of parties runs this same text, so a change to its columns or parameter touches both uses
// in PesquisarDocumento.
const QString kSqlPartePorDocumento = QStringLiteral(
    "SELECT d.strDocumento as strNumeroDocumento, p.intParteId, p.strParte, t.intTipoDocumentoId, "
    "t.strTipoDocumento"
    "  FROM tblParte p"
    "  JOIN tblParteDocumento d ON d.intParteId = p.intParteId"
    "  JOIN tblTipoDocumento t ON t.intTipoDocumentoId = d.intTipoDocumentoId"
    " WHERE fnRemoverMascara(d.strDocumento) = :strNumeroDocumento"
    " ORDER BY p.strParte");

// The outer parentheses are needed: both lawyer searches append "and ... = :intUFId", and AND
// binds tighter than OR. Without them the state would restrict just the last name pattern, and
// flagged lawyers of other states would come back too.
const QString kCondicaoOutros = QStringLiteral(
    "((bolDefensor = 'S' OR bolPromotor = 'S' OR bolProcurador = 'S') OR (stradvogado like "
    "'%DEFENSOR%' OR  "
    "stradvogado like '%PROMOT%'))");

}  // namespace

// One side of the petition: the author or the defendant.
struct TPartesPeticao::LadoParte {
    // These are borrowed pointers to controls that belong to the side's group box, so a LadoParte
    // is cheap to copy and must not delete them.
    QRadioButton* cpf;
    QRadioButton* cnpj;
    TMaskEdit* documento;
    TwwDBEdit* nome;
    TwwDBEdit* id;
    QString descricao;  // "parte ativa", "parte passiva"
};

// The values fill LadoParte by position, so a field moved there must be moved here and in Reu() as
// well. The members are read at each call, which makes sense once Montar has set them.
TPartesPeticao::LadoParte TPartesPeticao::Autor() {
    return {rbAutorCPF,    rbAutorCNPJ,     strAutorCPFCNPJ,
            strParteAtiva, intParteAutorId, QStringLiteral("parte ativa")};
}

TPartesPeticao::LadoParte TPartesPeticao::Reu() {
    return {rbReuCPF,        rbReuCNPJ,     strReuCPFCNPJ,
            strPartePassiva, intParteReuId, QStringLiteral("parte passiva")};
}

// ---------------------------------------------------------------- building

TPartesPeticao::TPartesPeticao(QWidget* pagina, TEventosControles& eventos,
                               LigacoesPartesPeticao ligacoes)
    : QObject(pagina), pagina_(pagina), ligacoes_(std::move(ligacoes)) {
    setObjectName(QStringLiteral("Partes"));
    // The query is kept for the object's life, with this object as its parent.
    // btnPesquisaAdvogadoClick gives it its SQL at each search.
    SqlOAB = new TADOQuery(this, QStringLiteral("SqlOAB"), Sessao().Conexao);
    SqlOAB->Tag = 1;
    // The controls must exist before LigarEventos connects them. Since nothing is connected yet,
    // the CPF buttons that Montar checks run no handler and move no focus.
    Montar(pagina);
    LigarEventos(eventos);
}

TPartesPeticao::~TPartesPeticao() = default;

void TPartesPeticao::Montar(QWidget* pai) {
    // Builds one party's box. The prefix makes the object names, for instance "Autor" gives
    // rbAutorCPF, rbAutorCNPJ and strAutorCPFCNPJ. LigarEventos registers handlers under object
    // names, so the names of the two sides must stay different.
    const auto grupoParte = [&](const QString& nomeGrupo, const QString& titulo,
                                const QString& prefixo, const QString& rotuloNome,
                                const QString& nomeEdit, const QString& nomeId,
                                const QString& nomeAdd) {
        auto* grupo = new QGroupBox(titulo, pai);
        grupo->setObjectName(nomeGrupo);
        auto* coluna = new QVBoxLayout(grupo);
        auto* topo = new QHBoxLayout;
        // Radio buttons with the same parent exclude each other. Each side has its own group box
        // as parent, so the author's choice does not disturb the defendant's.
        auto* cpf = new QRadioButton(QStringLiteral("CPF"), grupo);
        cpf->setObjectName(QStringLiteral("rb") + prefixo + QStringLiteral("CPF"));
        cpf->setChecked(true);
        auto* cnpj = new QRadioButton(QStringLiteral("CNPJ"), grupo);
        cnpj->setObjectName(QStringLiteral("rb") + prefixo + QStringLiteral("CNPJ"));
        auto* documento =
            new TMaskEdit(grupo, QStringLiteral("str") + prefixo + QStringLiteral("CPFCNPJ"));
        // The first mask has to agree with the button checked above. From then on
        // DefinirTipoDocumento changes it with the button.
        documento->SetEditMask(kMascaraCPF);
        documento->setFixedWidth(140);
        QToolButton* pesquisa =
            BotaoFerramenta(grupo, QStringLiteral("btnPesquisa") + prefixo, QStringLiteral("..."));
        QToolButton* adicionar =
            BotaoFerramenta(grupo, nomeAdd, QStringLiteral("+"),
                            QStringLiteral("Adicionar nova parte e selecionar automaticamente"));
        topo->addWidget(cpf);
        topo->addWidget(cnpj);
        topo->addWidget(documento);
        topo->addWidget(pesquisa);
        topo->addWidget(adicionar);
        topo->addStretch(1);
        coluna->addLayout(topo);
        coluna->addWidget(new QLabel(rotuloNome, grupo));
        auto* nome = new TwwDBEdit(grupo, nomeEdit);
        nome->setMaxLength(200);
        coluna->addWidget(nome);
        // The id of the register's party is kept as text in a hidden field. It is hidden
        // explicitly, or it would appear along with its box.
        auto* id = new TwwDBEdit(grupo, nomeId);
        id->hide();
        struct Criados {
            QGroupBox* grupo;
            QVBoxLayout* coluna;
            QRadioButton* cpf;
            QRadioButton* cnpj;
            TMaskEdit* documento;
            QToolButton* pesquisa;
            QToolButton* adicionar;
            TwwDBEdit* nome;
            TwwDBEdit* id;
        };
        // The column is handed back with the controls so that the caller can add to the box, as is
        // done below for the defendant's last row.
        return Criados{grupo, coluna, cpf, cnpj, documento, pesquisa, adicionar, nome, id};
    };

    auto autor =
        grupoParte(QStringLiteral("gbAutor"), QStringLiteral(" Autor "), QStringLiteral("Autor"),
                   QStringLiteral("Autor Ação:"), QStringLiteral("strParteAtiva"),
                   QStringLiteral("intParteAutorId"), QStringLiteral("btnAddParte"));
    gbAutor = autor.grupo;
    rbAutorCPF = autor.cpf;
    rbAutorCNPJ = autor.cnpj;
    strAutorCPFCNPJ = autor.documento;
    btnPesquisaAutor = autor.pesquisa;
    btnAddParte = autor.adicionar;
    strParteAtiva = autor.nome;
    intParteAutorId = autor.id;

    auto reu = grupoParte(QStringLiteral("gbReu"), QStringLiteral(" Réu "), QStringLiteral("Reu"),
                          QStringLiteral("Réu Ação:"), QStringLiteral("strPartePassiva"),
                          QStringLiteral("intParteReuId"), QStringLiteral("btnAddParte2"));
    gbReu = reu.grupo;
    rbReuCPF = reu.cpf;
    rbReuCNPJ = reu.cnpj;
    strReuCPFCNPJ = reu.documento;
    btnPesquisaReu = reu.pesquisa;
    btnAddParte2 = reu.adicionar;
    strPartePassiva = reu.nome;
    intParteReuId = reu.id;
    auto* rodapeReu = new QHBoxLayout;
    bolReuPreso = new TCheckBox(gbReu, QStringLiteral("bolReuPreso"), QStringLiteral("Réu Preso"));
    btnLocalizarMesmoReu = new QPushButton(QStringLiteral("Processos com mesmo autor/réu"), gbReu);
    btnLocalizarMesmoReu->setObjectName(QStringLiteral("btnLocalizarMesmoReu"));
    btnLocalizarMesmoReu->setToolTip(QStringLiteral(
        "Verifica se existem outros processos cadastrados para o mesmo autor/réu informado"));
    rodapeReu->addWidget(bolReuPreso);
    rodapeReu->addStretch(1);
    rodapeReu->addWidget(btnLocalizarMesmoReu);
    reu.coluna->addLayout(rodapeReu);

    gbAdvogado = new QGroupBox(QStringLiteral(" Advogado "), pai);
    gbAdvogado->setObjectName(QStringLiteral("gbAdvogado"));
    auto* coluna = new QVBoxLayout(gbAdvogado);
    bolPesquisaOutros =
        new TCheckBox(gbAdvogado, QStringLiteral("bolPesquisaOutros"),
                      QStringLiteral("Pesquisar por Promotores, Procuradores e Defensores"));
    coluna->addWidget(bolPesquisaOutros);
    auto* topo = new QHBoxLayout;
    strOab = new TwwDBEdit(gbAdvogado, QStringLiteral("strOab"));
    strOab->setFixedWidth(90);
    intUFId = new TwwDBLookupCombo(gbAdvogado, QStringLiteral("intUFId"));
    intUFId->LookupField = QStringLiteral("intUFId");
    // Each entry gives a field, its display width and its title, separated by tabs: strSigla, 2
    // characters, under "UF".
    intUFId->Selected = {QStringLiteral("strSigla\t2\tUF")};
    btnPesquisaAdvogado =
        BotaoFerramenta(gbAdvogado, QStringLiteral("btnPesquisaAdvogado"), QStringLiteral("..."));
    bolAdvogadoNaoCadastrado = new TCheckBox(gbAdvogado, QStringLiteral("bolAdvogadoNaoCadastrado"),
                                             QStringLiteral("Advogado não cadastrado"));
    topo->addWidget(new QLabel(QStringLiteral("OAB:"), gbAdvogado));
    topo->addWidget(strOab);
    topo->addWidget(intUFId);
    topo->addWidget(btnPesquisaAdvogado);
    topo->addWidget(bolAdvogadoNaoCadastrado);
    topo->addStretch(1);
    coluna->addLayout(topo);
    coluna->addWidget(new QLabel(QStringLiteral("Advogado Autor Ação:"), gbAdvogado));
    strAdvogadoParteAtiva = new TwwDBEdit(gbAdvogado, QStringLiteral("strAdvogadoParteAtiva"));
    strAdvogadoParteAtiva->setMaxLength(200);
    // Read-only agrees with bolAdvogadoNaoCadastrado starting unchecked: the name then comes from
    // a search, and bolAdvogadoNaoCadastradoClick opens the field for typing.
    strAdvogadoParteAtiva->setReadOnly(true);
    coluna->addWidget(strAdvogadoParteAtiva);
    intAdvogadoAutorId = new TwwDBEdit(gbAdvogado, QStringLiteral("intAdvogadoAutorId"));
    intAdvogadoAutorId->hide();

    // Names are kept in capitals, as the register keeps them.
    for (TwwDBEdit* nome : {strParteAtiva, strPartePassiva, strAdvogadoParteAtiva})
        connect(nome, &QLineEdit::textEdited, nome, [nome](const QString& texto) {
            const QString maiusculas = texto.toUpper();
            if (maiusculas == texto) return;
            // setText leaves the cursor at the end, so its place is put back. Typing x between the
            // letters of "AB" gives "AxB" with the cursor at 2; without this it would jump to 3.
            // The textEdited signal comes from the user's edits and not from setText, so this
            // handler does not call itself.
            const int posicao = nome->cursorPosition();
            nome->setText(maiusculas);
            nome->setCursorPosition(posicao);
        });
}

void TPartesPeticao::LigarEventos(TEventosControles& eventos) {
    const auto adiado = [this](AcaoControle acao) {
        return AdiadoNaPeticao(this, std::move(acao));
    };
    // A key-down handler given the key's code, which it sets to 0 to swallow the key.
    const auto teclaPorCodigo = [this](void (TPartesPeticao::*teclaBaixa)(int&)) -> AcaoTecla {
        return [this, teclaBaixa](QKeyEvent& tecla) {
            int codigo = tecla.key();
            (this->*teclaBaixa)(codigo);
            return codigo == 0;
        };
    };
    // Choosing CNPJ toggles both buttons, one on and one off, so the test lets just the newly
    // checked one act. The signal also comes when code checks a button, which Limpar and
    // CadastrarNovaParte count on, but not when the button was already checked.
    connect(rbAutorCPF, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbAutorCPFClick();
    });
    connect(rbAutorCNPJ, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbAutorCNPJClick();
    });
    // textChanged comes for text set by code as well as typed text. Whoever sets the document must
    // write the name and id after it, or this handler empties them.
    connect(strAutorCPFCNPJ, &QLineEdit::textChanged, this, [this] { strAutorCPFCNPJChange(); });
    eventos.Registrar({strAutorCPFCNPJ->objectName(), QuandoControle::Sair,
                       adiado([this] { strAutorCPFCNPJExit(); })});
    connect(btnPesquisaAutor, &QToolButton::clicked, this, [this] { btnPesquisaAutorClick(); });
    connect(btnAddParte, &QToolButton::clicked, this, [this] { btnAddParteClick(); });
    eventos.Registrar({strParteAtiva->objectName(), QuandoControle::Tecla,
                       teclaPorCodigo(&TPartesPeticao::strParteAtivaKeyDown)});
    eventos.Registrar({strParteAtiva->objectName(), QuandoControle::Sair,
                       adiado([this] { strParteAtivaExit(); })});

    connect(rbReuCPF, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbReuCPFClick();
    });
    connect(rbReuCNPJ, &QRadioButton::toggled, this, [this](bool marcado) {
        if (marcado) rbReuCNPJClick();
    });
    connect(strReuCPFCNPJ, &QLineEdit::textChanged, this, [this] { strReuCPFCNPJChange(); });
    eventos.Registrar({strReuCPFCNPJ->objectName(), QuandoControle::Sair,
                       adiado([this] { strReuCPFCNPJExit(); })});
    connect(btnPesquisaReu, &QToolButton::clicked, this, [this] { btnPesquisaReuClick(); });
    connect(btnAddParte2, &QToolButton::clicked, this, [this] { btnAddParte2Click(); });
    eventos.Registrar({strPartePassiva->objectName(), QuandoControle::Tecla,
                       teclaPorCodigo(&TPartesPeticao::strPartePassivaKeyDown)});
    eventos.Registrar({strPartePassiva->objectName(), QuandoControle::Sair,
                       adiado([this] { strPartePassivaExit(); })});
    connect(btnLocalizarMesmoReu, &QPushButton::clicked, this,
            [this] { btnLocalizarMesmoReuClick(); });

    connect(bolPesquisaOutros, &QCheckBox::toggled, this, [this] { bolPesquisaOutrosClick(); });
    eventos.Registrar(
        {strOab->objectName(), QuandoControle::Entrar, adiado([this] { strOabEnter(); })});
    // As with the documents, text set by code counts too: a new bar number empties the lawyer's
    // name and id, so these are written after it.
    connect(strOab, &QLineEdit::textChanged, this, [this] { strOabChange(); });
    eventos.Registrar(
        {strOab->objectName(), QuandoControle::Sair, adiado([this] { strOabExit(); })});
    eventos.Registrar(
        {intUFId->objectName(), QuandoControle::Sair, adiado([this] { intUFIdExit(); })});
    connect(btnPesquisaAdvogado, &QToolButton::clicked, this,
            [this] { btnPesquisaAdvogadoClick(); });
    connect(bolAdvogadoNaoCadastrado, &QCheckBox::toggled, this,
            [this] { bolAdvogadoNaoCadastradoClick(); });
    eventos.Registrar({bolAdvogadoNaoCadastrado->objectName(), QuandoControle::Entrar,
                       adiado([this] { bolAdvogadoNaoCadastradoEnter(); })});
    eventos.Registrar({strAdvogadoParteAtiva->objectName(), QuandoControle::Tecla,
                       teclaPorCodigo(&TPartesPeticao::strAdvogadoParteAtivaKeyDown)});
}

// ---------------------------------------------------------------- new petition

void TPartesPeticao::Limpar() {
    // The kinds of document and of search as a new petition starts; their handlers empty what
    // depends on them.
    rbAutorCPF->setChecked(true);
    // Each button that really changes runs DefinirTipoDocumento, which also moves the focus. A
    // button already on CPF sends no signal, which is why the fields are emptied one by one
    // further down.
    rbReuCPF->setChecked(true);
    bolPesquisaOutros->setChecked(false);
    // The lawyer found for the petition before must not answer for this one's empty OAB.
    SqlOAB->Close();
    bolAdvogadoNaoCadastrado->setChecked(false);
    bolReuPreso->setChecked(false);
    strAutorCPFCNPJ->clear();
    strReuCPFCNPJ->clear();
    strParteAtiva->clear();
    strAdvogadoParteAtiva->clear();
    strPartePassiva->clear();
    strOab->clear();
    intParteAutorId->clear();
    intAdvogadoAutorId->clear();
    intParteReuId->clear();
    // bolAdvogadoNaoCadastradoClick enables these two when the box goes from checked to unchecked.
    // If the box was already unchecked it does not run, so their state is set here in any case.
    strOab->setEnabled(true);
    intUFId->setEnabled(true);
    intUFId->SetLookupValue(ligacoes_.UFPadrao());
    // Forgets the last pair of names, so that the same author and defendant on the next petition
    // are looked up again.
    mesmasPartesVistas_.reset();
}

// Names of nothing but spaces count as missing, so they start no search for cases of the same
// parties.
bool TPartesPeticao::AmbasAsPartesInformadas() const {
    return !strParteAtiva->text().trimmed().isEmpty() &&
           !strPartePassiva->text().trimmed().isEmpty();
}

// ---------------------------------------------------------------- documents

bool TPartesPeticao::DocumentoVazio(const TMaskEdit* documento) {
    // Looks for a digit instead of testing for empty text, because a masked field can return its
    // punctuation with nothing typed.
    for (const QChar c : documento->text())
        if (c.isDigit()) return false;
    return true;
}

// The mask changes before the text is cleared, so the field is left empty under its new mask. The
// name and id are cleared explicitly because an already empty document may send no change signal
// to do it.
void TPartesPeticao::DefinirTipoDocumento(const LadoParte& lado, bool cnpj) {
    lado.documento->SetEditMask(cnpj ? kMascaraCNPJ : kMascaraCPF);
    lado.documento->clear();
    lado.nome->clear();
    lado.id->clear();
    lado.documento->setFocus();
}

void TPartesPeticao::rbAutorCPFClick() {
    DefinirTipoDocumento(Autor(), false);
}

void TPartesPeticao::rbAutorCNPJClick() {
    DefinirTipoDocumento(Autor(), true);
}

void TPartesPeticao::rbReuCPFClick() {
    DefinirTipoDocumento(Reu(), false);
}

void TPartesPeticao::rbReuCNPJClick() {
    DefinirTipoDocumento(Reu(), true);
}

void TPartesPeticao::strAutorCPFCNPJChange() {
    strParteAtiva->clear();
    intParteAutorId->clear();
}

void TPartesPeticao::strReuCPFCNPJChange() {
    strPartePassiva->clear();
    intParteReuId->clear();
}

// Turns the side's document into a name and id. An empty or invalid document is refused before the
// database is asked. No match empties the name and id, one match fills them, and several open a
// list. Closing that list without a choice leaves the name and id as they were.
void TPartesPeticao::PesquisarDocumento(const LadoParte& lado) {
    if (DocumentoVazio(lado.documento)) {
        ShowMessage(QStringLiteral("Informe o documento da ") + lado.descricao +
                    QStringLiteral(" a ser pesquisada."));
        lado.documento->setFocus();
        return;
    }
    const QString digitos = Sessao().LimparDocumento(lado.documento->text()).trimmed();
    // The checked button, not the length, decides the kind: an 11-digit number typed while CNPJ is
    // checked is tested as kind 2.
    if (!DigitosValidos(digitos, lado.cnpj->isChecked() ? 2 : 1)) {
        ShowMessage(QStringLiteral("CPF ou CNPJ inválido"));
        lado.documento->setFocus();
        return;
    }
    CursorEspera cursor;
    try {
        Query consulta(Sessao().Conexao, kSqlPartePorDocumento);
        consulta.ParamByName("strNumeroDocumento") = digitos;
        consulta.Open();
        if (consulta.IsEmpty()) {
            lado.nome->clear();
            lado.id->clear();
            ShowMessage(QStringLiteral("Parte não encontrada"));
        } else if (consulta.RecordCount() == 1) {
            lado.nome->setText(consulta.FieldByName("strParte").AsString());
            lado.id->setText(consulta.FieldByName("intParteId").AsString());
        } else {
            // One document held by several party records: the clerk picks.
            auto lista = std::make_unique<TFormListaPartes>(pagina_);
            // The list gets the same SQL and number as the search above, so the clerk chooses
            // among the very rows that were counted.
            lista->sqlPartes->setSql(kSqlPartePorDocumento);
            lista->sqlPartes->ParamByName("strNumeroDocumento") = digitos;
            lista->exec();
            if (lista->Selecionado) {
                lado.nome->setText(lista->sqlPartes->FieldByName("strParte").AsString());
                lado.id->setText(lista->sqlPartes->FieldByName("intParteId").AsString());
            }
        }
        // The focus goes to the name whether or not a party was found, so a missing one can be
        // typed by hand. Leaving that field then runs the checks of strParteAtivaExit or
        // strPartePassivaExit.
        lado.nome->setFocus();
        cursor.Restaurar();
    } catch (const std::exception&) {
        cursor.Restaurar();
        ShowMessage(QStringLiteral("Erro ao pesquisar CPF/CNPJ da ") + lado.descricao);
    }
}

void TPartesPeticao::btnPesquisaAutorClick() {
    PesquisarDocumento(Autor());
}

void TPartesPeticao::btnPesquisaReuClick() {
    PesquisarDocumento(Reu());
}

void TPartesPeticao::strAutorCPFCNPJExit() {
    // A change of document empties the name, so a name still present means that this document
    // needs no new search. It also keeps a mere pass through the field from repeating the query.
    if (strParteAtiva->text().isEmpty() && !DocumentoVazio(strAutorCPFCNPJ)) {
        PesquisarDocumento(Autor());
        // This comes after the search and does not depend on its result: a number with right check
        // digits raises no warning even if no party has it.
        VerificarDocumentoAutor();
    }
}

void TPartesPeticao::strReuCPFCNPJExit() {
    if (strPartePassiva->text().isEmpty() && !DocumentoVazio(strReuCPFCNPJ))
        PesquisarDocumento(Reu());
}

// A name typed by hand no longer belongs to the register's party: its
// document and id go, the typed name stays.
void TPartesPeticao::DesvincularNome(const LadoParte& lado) {
    {
        // With its signals on, clearing the document would run the side's change handler, which
        // empties the very name being typed. The id is then cleared by hand, since that handler
        // does not run.
        const QSignalBlocker bloqueio(lado.documento);
        lado.documento->clear();
    }
    lado.id->clear();
}

void TPartesPeticao::strParteAtivaKeyDown(int& Key) {
    // Letters break the link to the register's party; Tab and the arrows do not, so moving through
    // a found name keeps its document and id.
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) DesvincularNome(Autor());
}

void TPartesPeticao::strPartePassivaKeyDown(int& Key) {
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) DesvincularNome(Reu());
}

void TPartesPeticao::strParteAtivaExit() {
    VerificarDocumentoAutor();
}

void TPartesPeticao::strPartePassivaExit() {
    // The defendant's name comes after the author's, so leaving it is the moment to look for cases
    // between the two. With false, finding none stays silent and the same pair is not asked about
    // twice in a row.
    if (AmbasAsPartesInformadas()) VerificarMesmasPartes(false);
}

void TPartesPeticao::CadastrarNovaParte(const LadoParte& lado) {
    auto cadastro = TFormModelo::Criar<TFormCadastrarParte>(pagina_);
    if (cadastro->CadastrarNovaParte()) {
        const std::unique_ptr<TRecParte> parte = cadastro->ObterRecParte();
        if (parte) {
            (parte->PessoaJuridica ? lado.cnpj : lado.cpf)->setChecked(true);
            // The order matters. Checking the button may change the mask and empty the side, so it
            // comes before the document. Setting the document empties the name, so the name comes
            // last.
            lado.documento->setText(parte->Documento);
            lado.nome->setText(parte->Nome);
        }
    }
}

void TPartesPeticao::btnAddParteClick() {
    CadastrarNovaParte(Autor());
}

void TPartesPeticao::btnAddParte2Click() {
    CadastrarNovaParte(Reu());
}

void TPartesPeticao::VerificarDocumentoAutor() {
    const QString documento = Sessao().LimparDocumento(strAutorCPFCNPJ->text()).trimmed();
    // The kind is taken from the length, whatever button is checked: 11 digits are tested as a CPF
    // and 14 as a CNPJ. Any other length is not valid, so an empty document, as after a name typed
    // by hand, turns the warning on.
    const bool valido = (documento.size() == 11 && DigitosValidos(documento, 1)) ||
                        (documento.size() == 14 && DigitosValidos(documento, 2));
    ligacoes_.AvisoDocumentoAutor(!valido);
}

// ---------------------------------------------------------------- same parties

void TPartesPeticao::VerificarMesmasPartes(bool AvisarSeNenhum) {
    const QPair<QString, QString> nomes{strParteAtiva->text(), strPartePassiva->text()};
    // Leaving the defendant's name again with both names unchanged asks nothing. The button passes
    // true and searches each time.
    if (!AvisarSeNenhum && mesmasPartesVistas_ == nomes) return;
    // The pair is noted before the query, so a declined question does not return each time the
    // field is left. One changed name makes a different pair and a new search.
    mesmasPartesVistas_ = nomes;
    // Read once, so that the search and the summary opened from it use the same district.
    const int comarca = Sessao().ComarcaId;
    QList<int> processos;
    try {
        // A case distributed more than once is still one case.
        Query consulta(
            Sessao().Conexao,
            QStringLiteral(
                "select distinct tblprocesso.intProcessoId"
                "  from tblprocesso"
                "  join tbldistribuicao on tbldistribuicao.intProcessoId = "
                "tblprocesso.intProcessoId"
                "   and tbldistribuicao.intMunicipioComarcaId = tblprocesso.intMunicipioComarcaId"
                " where tblprocesso.intMunicipioComarcaId = :intMunicipioComarcaId"
                "   and tblprocesso.strParteAtiva = :strParteAtiva"
                "   and tblprocesso.strPartePassiva = :strPartePassiva"
                " order by tblprocesso.intProcessoId"));
        consulta.ParamByName("intMunicipioComarcaId") = comarca;
        consulta.ParamByName("strParteAtiva") = strParteAtiva->text();
        consulta.ParamByName("strPartePassiva") = strPartePassiva->text();
        consulta.Open();
        for (consulta.First(); !consulta.Eof(); consulta.Next())
            processos.append(consulta.FieldByName("intProcessoId").AsInteger());
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Erro na consulta de semelhança do processo"));
        return;
    }
    if (processos.isEmpty()) {
        if (AvisarSeNenhum)
            ShowMessage(QStringLiteral(
                "Não existem outro(s) processo(s) cadastrados para mesmo autor / réu informado"));
        return;
    }
    QStringList numeros;
    // At most 49 numbers go into the question to keep it readable. With 49 cases all are listed;
    // with 50 the first 49 are, followed by "e outros". The count in the question is the full one.
    for (int i = 0; i < processos.size() && i < 49; ++i)
        numeros.append(QString::number(processos[i]));
    QString lista = numeros.join(QStringLiteral(", "));
    if (processos.size() >= 50) lista += QStringLiteral(" e outros.");
    const QString pergunta = QStringLiteral("Existe(m) ") + QString::number(processos.size()) +
                             QStringLiteral(" processo(s) com os mesmos Autor, Réu. ") +
                             QStringLiteral("\r\n") + QStringLiteral("Nos.: ") + lista +
                             QStringLiteral(".") + QStringLiteral("\r\n\r\n") +
                             QStringLiteral("Deseja exibi-lo(s)?");
    if (MessageDlg(pergunta, TipoMensagem::Confirmacao, Botoes::SimNao) == Resposta::Nao) return;
    auto resumo = std::make_unique<TFormResumoProcessos>(pagina_);
    // The summary receives the whole list of cases, including those past the 49 that the question
    // names.
    resumo->RestringirProcessos(processos);
    resumo->SqlProcesso->ParamByName("intMunicipioComarcaId") = comarca;
    resumo->SqlProcesso->Open();
    resumo->exec();
}

void TPartesPeticao::btnLocalizarMesmoReuClick() {
    if (AmbasAsPartesInformadas()) VerificarMesmasPartes(true);
}

// ---------------------------------------------------------------- lawyer

QString TPartesPeticao::CondicaoAdvogados() const {
    return bolPesquisaOutros->isChecked() ? kCondicaoOutros : QStringLiteral("bolAdvogado = 'S'");
}

void TPartesPeticao::btnPesquisaAdvogadoClick() {
    // A lawyer marked as not registered has no record to find, and a search would empty the name
    // typed for them.
    if (bolAdvogadoNaoCadastrado->isChecked()) return;
    try {
        // The other representatives are searched by state alone, so the bar number is required
        // just for ordinary lawyers.
        if (strOab->text().trimmed().isEmpty() && !bolPesquisaOutros->isChecked()) {
            ShowMessage(QStringLiteral("Informe o número da OAB."));
            strOab->setFocus();
            return;
        }
        if (!ExigirEscolhaNaPeticao(intUFId, QStringLiteral("Informe a UF da OAB."))) return;
        CursorEspera espera;
        // The query is closed before its SQL is replaced, as it may still hold the rows of an
        // earlier search.
        SqlOAB->Close();
        if (bolPesquisaOutros->isChecked()) {
            SqlOAB->setSql(kSqlAdvogadosOutros + kCondicaoOutros +
                           QStringLiteral("    and  intufoabid = :intUFId "));
        } else {
            SqlOAB->setSql(kSqlAdvogadoPorOab);
            // The :stroab parameter exists in this SQL alone; the search among the others has just
            // :intUFId.
            SqlOAB->ParamByName("stroab") = strOab->text();
        }
        SqlOAB->ParamByName("intUFId") = intUFId->LookupValue().toInt();
        SqlOAB->Open();
        if (SqlOAB->IsEmpty() || SqlOAB->FieldByName("stradvogado").AsString().isEmpty()) {
            espera.Restaurar();
            ShowMessage(QStringLiteral(
                "Por favor, digite uma OAB válida ou indique que o Advogado não está "
                "cadastrado, se for o caso."));
        }
        // Zero rows also come this way after the message above, so that a name and id from an
        // earlier search do not stay beside a number that found nobody. Two or more rows go to the
        // list.
        if (SqlOAB->RecordCount() < 2) {
            const bool achou = !SqlOAB->IsEmpty();
            strAdvogadoParteAtiva->setText(achou ? SqlOAB->FieldByName("stradvogado").AsString()
                                                 : QString());
            intAdvogadoAutorId->setText(achou ? SqlOAB->FieldByName("intAdvogadoId").AsString()
                                              : QString());
            espera.Restaurar();
            strAdvogadoParteAtiva->setFocus();
            return;
        }
        EscolherAdvogadoDaLista();
    } catch (const std::exception&) {
        ShowMessage(QStringLiteral("Erro ao pesquisar advogado"));
    }
}

// Lets the clerk choose when several lawyers match. It repeats the condition of the search that
// found them, this time joined to tbluf, because the list also needs the state's id and
// abbreviation.
void TPartesPeticao::EscolherAdvogadoDaLista() {
    auto lista = std::make_unique<TFormListaAdvogados>(pagina_);
    QString sql = QStringLiteral(
                      " SELECT intadvogadoid, stradvogado, stroab, tbluf.intufid, tbluf.strsigla, "
                      "tbluf.struf "
                      " FROM tbladvogado JOIN tbluf ON tbluf.intufid = tbladvogado.intufoabid "
                      " WHERE ") +
                  CondicaoAdvogados();
    // This test and the one that binds :stroab below must stay the same, or the SQL and its
    // parameters no longer agree.
    if (!bolPesquisaOutros->isChecked()) sql += QStringLiteral(" and stroab = :stroab");
    // The line break after --1 ends that SQL comment. Without it the ORDER BY would become part of
    // the comment and the list would lose its order.
    sql += QStringLiteral(
        " and tbladvogado.intufoabid = :intUFId\n    --1\n ORDER BY stradvogado, strsigla ");
    lista->SqlAdvogados->setSql(sql);
    if (!bolPesquisaOutros->isChecked())
        lista->SqlAdvogados->ParamByName("stroab") = strOab->text();
    lista->SqlAdvogados->ParamByName("intUFId") = intUFId->LookupValue().toInt();
    lista->SqlAdvogados->Open();
    lista->exec();
    if (lista->Selecionado) {
        bolAdvogadoNaoCadastrado->setChecked(false);
        strOab->setEnabled(true);
        intUFId->setEnabled(true);
        // The bar number is set before the name and id because its change handler, strOabChange,
        // empties both.
        strOab->setText(lista->Oab);
        intUFId->SetLookupValue(QString::number(lista->UfId));
        strAdvogadoParteAtiva->setText(lista->NomeAdvogado);
        intAdvogadoAutorId->setText(QString::number(lista->AdvogadoId));
        strAdvogadoParteAtiva->setFocus();
    } else {
        // With no choice made the lawyer is emptied as a whole. The name and id are cleared
        // explicitly because a search among the others usually runs with strOab already empty, and
        // clearing it again would send no change signal.
        strOab->clear();
        strAdvogadoParteAtiva->clear();
        intAdvogadoAutorId->clear();
        intUFId->SetLookupValue(ligacoes_.UFPadrao());
    }
}

void TPartesPeticao::strOabEnter() {
    SqlOAB->Close();
}

void TPartesPeticao::strOabChange() {
    strAdvogadoParteAtiva->clear();
    intAdvogadoAutorId->clear();
}

void TPartesPeticao::strOabExit() {
    // Searches when there is a number and a state but no lawyer yet. Since a changed number
    // empties the name, a name still there means the lawyer is already settled.
    if (strAdvogadoParteAtiva->text().isEmpty() && !strOab->text().trimmed().isEmpty() &&
        !intUFId->LookupValue().isEmpty())
        btnPesquisaAdvogadoClick();
}

void TPartesPeticao::intUFIdExit() {
    // The state may be filled in after the number, so leaving it applies the same test and can
    // start the search that strOab could not.
    strOabExit();
}

void TPartesPeticao::bolPesquisaOutrosClick() {
    // Emptying the number also drops the lawyer found by it, through strOabChange. With no number
    // strOabExit does not search, so the other representatives are looked up with the button.
    if (bolPesquisaOutros->isChecked())
        strOab->clear();
    else
        strOab->setFocus();
}

void TPartesPeticao::bolAdvogadoNaoCadastradoClick() {
    // Checked, the box closes the number and state and opens the name for typing; unchecked, it
    // does the reverse. Emptying a filled number also removes the lawyer found by it, so that
    // record's id does not stay with a name typed by hand.
    const bool naoCadastrado = bolAdvogadoNaoCadastrado->isChecked();
    strOab->setEnabled(!naoCadastrado);
    intUFId->setEnabled(!naoCadastrado);
    strOab->clear();
    intUFId->SetLookupValue(ligacoes_.UFPadrao());
    strAdvogadoParteAtiva->setReadOnly(!naoCadastrado);
}

void TPartesPeticao::bolAdvogadoNaoCadastradoEnter() {
    if (!bolAdvogadoNaoCadastrado->isChecked()) return;
    strOab->clear();
    strOab->setEnabled(false);
    intUFId->SetLookupValue(ligacoes_.UFPadrao());
    intUFId->setEnabled(false);
}

void TPartesPeticao::strAdvogadoParteAtivaKeyDown(int& Key) {
    if (strAdvogadoParteAtiva->isReadOnly()) {
        // Moving on is not typing.
        const bool movimento =
            Key == Qt::Key_Tab || Key == Qt::Key_Backtab || Key == Qt::Key_Return ||
            Key == Qt::Key_Enter || Key == Qt::Key_Shift || Key == Qt::Key_Control ||
            Key == Qt::Key_Alt || (Key >= Qt::Key_F1 && Key <= Qt::Key_F12) || Key == 0;
        if (!movimento)
            ShowMessage(QStringLiteral(
                "Para preencher essas informações, marque a opção \"Advogado não cadastrado\"."));
        return;
    }
    // A typed name belongs to no register record, so the number, state and id go. Clearing strOab
    // runs strOabChange, which would empty the name too, but that happens just when it still holds
    // text, and checking the box has already emptied it.
    if (Key >= Qt::Key_A && Key <= Qt::Key_Z) {
        strOab->clear();
        intUFId->SetLookupValue({});
        intAdvogadoAutorId->clear();
    }
}
