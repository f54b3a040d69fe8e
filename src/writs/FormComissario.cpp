/*
 * Maintains the register of commissioners and also serves as a modal chooser. A save collects the
 * fields, looks up whether another commissioner holds the same numbers, lets RecusaComissario
 * judge the result and only then writes through Gravar, where the hidden key decides between
 * insert and update. EscolherComissario sets the mode flags and runs the dialog;
 * btnSelecionarClick stores the choice in escolhido_ and closes it. The caption of the Apagar
 * button marks whether a record is being edited, and both deleting and choosing depend on it, so
 * RestaurarBarra has to follow each finished edit.
 */
#include "writs/FormComissario.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"
#include "writs/ComissariosRegras.h"

namespace {

// The list stops at the first 1000 names. The id after the name gives people with equal names a
// fixed order.
const QString kSqlPrincipal = QStringLiteral(
    "select intComissarioJusticaId, strComissarioJustica, strEndereco, strComplemento,"
    " strBairro, strCEP, intMunicipioId, strFoneResidencial, strFoneComercial, strCelular,"
    " strFax, strEmail, intUsuarioId, intMatriculaId"
    " from tblComissarioJustica order by strComissarioJustica, intComissarioJusticaId"
    " limit 1000");

// The municipalities of the district's state, where the commissioners live.
const QString kSqlMunicipios = QStringLiteral(
    "select m.intMunicipioId, m.strMunicipio from tblMunicipio m"
    " where m.intUFId = (select c.intUFId from tblMunicipio c"
    " where c.intMunicipioId = :intMunicipioComarcaId)"
    " order by m.strMunicipio");

// Another commissioner (this one left out) with the same number.
const QString kSqlMatriculaDeOutro = QStringLiteral(
    "select 1 from tblComissarioJustica where intMatriculaId = :numero"
    " and intComissarioJusticaId <> coalesce(:intComissarioJusticaId, 0)");
// It takes the same parameters as the query above, so one lambda in SalvarClick can run either. A
// null key becomes 0 through coalesce.
const QString kSqlUsuarioDeOutro = QStringLiteral(
    "select 1 from tblComissarioJustica where intUsuarioId = :numero"
    " and intComissarioJusticaId <> coalesce(:intComissarioJusticaId, 0)");

// Used by the update only. The insert below lists the same columns again, so a new column has to
// be added here, there and in the bindings of Gravar.
const QString kColunas = QStringLiteral(
    "strComissarioJustica = :strComissarioJustica, strEndereco = :strEndereco,"
    " strComplemento = :strComplemento, strBairro = :strBairro, strCEP = :strCEP,"
    " intMunicipioId = :intMunicipioId, strFoneResidencial = :strFoneResidencial,"
    " strFoneComercial = :strFoneComercial, strCelular = :strCelular, strFax = :strFax,"
    " strEmail = :strEmail, intUsuarioId = :intUsuarioId, intMatriculaId = :intMatriculaId");

// The key is the identity column's, read back by the insert itself.
const QString kSqlInserir = QStringLiteral(
    "insert into tblComissarioJustica (strComissarioJustica, strEndereco, strComplemento,"
    " strBairro, strCEP, intMunicipioId, strFoneResidencial, strFoneComercial, strCelular,"
    " strFax, strEmail, intUsuarioId, intMatriculaId) values (:strComissarioJustica,"
    " :strEndereco, :strComplemento, :strBairro, :strCEP, :intMunicipioId,"
    " :strFoneResidencial, :strFoneComercial, :strCelular, :strFax, :strEmail, :intUsuarioId,"
    " :intMatriculaId) returning intComissarioJusticaId");

// Joined at start-up from kColunas, which must stay defined above it: objects in one source file
// are initialised in the order they are written. The returned key tells Gravar that the row
// existed.
const QString kSqlAlterar = QStringLiteral("update tblComissarioJustica set ") + kColunas +
                            QStringLiteral(
                                " where intComissarioJusticaId = :intComissarioJusticaId"
                                " returning intComissarioJusticaId");

// Only the existence of a row matters, so one is enough. ApagarClick uses it to refuse deleting a
// commissioner already named in a diligence.
const QString kSqlNomeado = QStringLiteral(
    "select 1 from tblCMJDiligenciaDestinoComissario"
    " where intComissarioJusticaId = :intComissarioJusticaId limit 1");

const QString kSqlApagar = QStringLiteral(
    "delete from tblComissarioJustica where intComissarioJusticaId = :intComissarioJusticaId");

const QString kMascaraFone = QStringLiteral("(99)9999-9999;_");

// Stores an optional text that was left empty as a null of text type, so "not given" has a single
// form in the table. It does not trim: a lone space would be kept, which is why callers trim
// first.
QVariant TextoOuNulo(const QString& texto) {
    return texto.isEmpty() ? QVariant(QMetaType(QMetaType::QString)) : QVariant(texto);
}

// Trims by itself: "" and "  " give a null integer, " 42 " gives 42. The null is what the coalesce
// in the duplicate queries expects for a commissioner not saved yet.
QVariant ChaveOuNulo(const QString& texto) {
    return texto.trimmed().isEmpty() ? QVariant(QMetaType(QMetaType::Int))
                                     : QVariant(texto.trimmed().toInt());
}

}  // namespace

// Builds the widgets and gives the queries their SQL, but opens none of them.
TFormComissario::TFormComissario(QWidget* dono) : TFormBasico(dono) {
    setWindowTitle(QStringLiteral("Comissário"));
    Titulo->setText(QStringLiteral("Comissário"));
    Imprimir->hide();
    Consultar->hide();
    ToolButton7->hide();
    // The register is common to every district.
    intMunicipioComarcaId->Tag = 1;

    auto* painel = new QWidget(AreaCliente);
    painel->setObjectName(QStringLiteral("pnlComissario"));
    auto* grade = new QGridLayout(painel);
    intComissarioJusticaId = new TwwDBEdit(painel, QStringLiteral("intComissarioJusticaId"));
    intComissarioJusticaId->hide();
    // Puts the label in the given column and the input in the next one, spread over largura
    // columns. The name field, at row 1, column 0 and width 3, has its label in column 0 and its
    // input over columns 1 to 3; rows with two fields start at columns 0 and 2. The captions
    // contain accents and so are read as UTF-8.
    auto edicao = [&](const char* nome, const char* titulo, int linha, int coluna, int largura,
                      int tamanho) {
        auto* campo = new TwwDBEdit(painel, QString::fromLatin1(nome));
        campo->setMaxLength(tamanho);
        grade->addWidget(Rotulo(painel, QStringLiteral("lbl") + QString::fromLatin1(nome),
                                QString::fromUtf8(titulo)),
                         linha, coluna);
        grade->addWidget(campo, linha, coluna + 1, 1, largura);
        return campo;
    };
    // The masked counterpart of edicao, without a length because the mask fixes it. Inside the
    // body, mascara is the mask text, not the lambda.
    auto mascara = [&](const char* nome, const char* titulo, const QString& mascara, int linha,
                       int coluna) {
        auto* campo = new TMaskEdit(painel, QString::fromLatin1(nome));
        campo->SetEditMask(mascara);
        grade->addWidget(Rotulo(painel, QStringLiteral("lbl") + QString::fromLatin1(nome),
                                QString::fromUtf8(titulo)),
                         linha, coluna);
        grade->addWidget(campo, linha, coluna + 1);
        return campo;
    };
    intUsuarioId = edicao("intUsuarioId", "ID Usuário", 0, 0, 1, 10);
    intMatriculaId = edicao("intMatriculaId", "Matrícula", 0, 2, 1, 10);
    strComissarioJustica = edicao("strComissarioJustica", "Nome", 1, 0, 3, 150);
    strEndereco = edicao("strEndereco", "Endereço", 2, 0, 3, 150);
    strComplemento = edicao("strComplemento", "Complemento", 3, 0, 1, 100);
    strBairro = edicao("strBairro", "Bairro", 3, 2, 1, 100);
    strCEP = mascara("strCEP", "CEP", QStringLiteral("99999-999;_"), 4, 0);
    intMunicipioId = new TwwDBLookupCombo(painel, QStringLiteral("intMunicipioId"));
    intMunicipioId->LookupField = QStringLiteral("intMunicipioId");
    intMunicipioId->Selected = {QStringLiteral("strMunicipio\t30\tMunicipio")};
    grade->addWidget(
        Rotulo(painel, QStringLiteral("lblintMunicipioId"), QStringLiteral("Município")), 4, 2);
    grade->addWidget(intMunicipioId, 4, 3);
    strFoneResidencial = mascara("strFoneResidencial", "Fone Residencial", kMascaraFone, 5, 0);
    strFoneComercial = mascara("strFoneComercial", "Fone Comercial", kMascaraFone, 5, 2);
    strCelular = mascara("strCelular", "Celular", kMascaraFone, 6, 0);
    strFax = mascara("strFax", "Fax", kMascaraFone, 6, 2);
    strEmail = edicao("strEmail", "Email", 7, 0, 3, 100);
    btnSelecionar = BotaoTexto(painel, QStringLiteral("btnSelecionar"),
                               QStringLiteral("Escolher este Comissário"));
    // Hidden in the plain register; EscolherComissario brings it out for the time of a choice.
    btnSelecionar->hide();
    grade->addWidget(btnSelecionar, 8, 3);
    connect(btnSelecionar, &QPushButton::clicked, this, [this] { btnSelecionarClick(); });

    wwDBGrid1 = new TwwDBGrid(AreaCliente, QStringLiteral("wwDBGrid1"));
    wwDBGrid1->SetDataSource(DsSqlPrincipal);
    wwDBGrid1->SetSelected({QStringLiteral("strComissarioJustica\t35\tNome"),
                            QStringLiteral("intMatriculaId\t10\tMatrícula"),
                            QStringLiteral("intUsuarioId\t10\tID Usuário"),
                            QStringLiteral("strEmail\t25\tEmail")});
    auto* layout = new QVBoxLayout(AreaCliente);
    layout->addWidget(painel);
    layout->addWidget(wwDBGrid1, 1);

    // Its SQL needs the session's district, which FormShow binds just before opening it.
    qryMunicipios = new TADOQuery(this, QStringLiteral("qryMunicipios"), Sessao().Conexao);
    qryMunicipios->Tag = 1;
    qryMunicipios->setSql(kSqlMunicipios);
    SqlPrincipal->setSql(kSqlPrincipal);
}

// The base runs first, so the values assigned after it are the ones that remain.
void TFormComissario::FormCreate() {
    TFormBasico::FormCreate();
    CampoChave = intComissarioJusticaId;
    TabelaChave.clear();
    CampoLocalizar = QStringLiteral("strComissarioJustica");
}

// The municipalities are loaded for the current district before any commissioner is displayed, so
// the combo can show the one on record. In chooser mode the new record has to come last: the
// scroll handler called before it would otherwise bring an existing row into the fields.
void TFormComissario::FormShow() {
    qryMunicipios->Close();
    qryMunicipios->ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
    qryMunicipios->Open();
    intMunicipioId->DefinirConsulta(*qryMunicipios);
    TFormBasico::FormShow();
    if (!SqlPrincipal->IsEmpty()) SqlPrincipalAfterScroll();
    // Forgets the choice of an earlier opening, so closing the window without choosing reports
    // nobody.
    escolhido_ = 0;
    // A chooser opens on a new record.
    if (modoEscolha_) InserirClick();
}

// The empty key makes the next save an insert and also keeps the previously shown commissioner
// from being taken as the one being edited.
void TFormComissario::InserirClick() {
    TFormBasico::InserirClick();
    intComissarioJusticaId->clear();
    // The chooser keeps its button: pressed on a record being typed, it
    // chooses nothing.
    if (!modoEscolha_) btnSelecionar->hide();
    intUsuarioId->setFocus();
}

// Returns the toolbar to browsing after a save, a cancel or a delete. The caption is more than a
// label: ApagarClick and btnSelecionarClick compare it exactly to learn that no edit is open.
void TFormComissario::RestaurarBarra() {
    Inserir->setEnabled(true);
    Localizar->setEnabled(true);
    Fechar->setEnabled(true);
    Apagar->setText(QStringLiteral("&Apagar"));
    if (modoEscolha_) btnSelecionar->show();
}

// Runs the query afresh, so the new or changed name takes its sorted place, then looks for the
// commissioner in manter; 0 means there is nobody to return to.
void TFormComissario::Reabrir(int manter) {
    SqlPrincipal->Close();
    SqlPrincipal->Open();
    if (manter > 0) SqlPrincipal->Locate("intComissarioJusticaId", manter);
    if (!SqlPrincipal->IsEmpty()) SqlPrincipalAfterScroll();
}

// The checks come before any write, and a refusal leaves the typed data as it was.
void TFormComissario::SalvarClick() {
    comissarios::DadosComissario dados;
    dados.Nome = strComissarioJustica->text();
    dados.FoneResidencial = strFoneResidencial->text();
    dados.Celular = strCelular->text();
    dados.MunicipioId = intMunicipioId->LookupValue();
    dados.Matricula = intMatriculaId->text();
    dados.UsuarioId = intUsuarioId->text();
    // An empty optional means the text gave no usable number; the matching lookup is then skipped
    // and the refusal rule decides on the text itself.
    const std::optional<int> matricula = comissarios::NumeroDigitado(dados.Matricula);
    const std::optional<int> usuario = comissarios::NumeroDigitado(dados.UsuarioId);
    TSessao& sessao = Sessao();
    // Tells whether somebody else holds the number. Editing commissioner 5 with number 100
    // searches for 100 among ids other than 5, so keeping one's own number is no conflict.
    auto deOutro = [&](const QString& sql, int numero) {
        Query outro(sessao.Conexao, sql);
        outro.ParamByName("numero") = numero;
        outro.ParamByName("intComissarioJusticaId") = ChaveOuNulo(intComissarioJusticaId->text());
        outro.Open();
        return !outro.IsEmpty();
    };
    if (matricula) dados.MatriculaDeOutro = deOutro(kSqlMatriculaDeOutro, *matricula);
    if (usuario) dados.UsuarioDeOutro = deOutro(kSqlUsuarioDeOutro, *usuario);
    if (const std::optional<Recusa> recusa = comissarios::RecusaComissario(dados)) {
        MostrarRecusaNaTela(this, *recusa);
        return;
    }
    if (!Gravar()) return;
    OperacaoOk = true;
    EsquecerDigitado();
    // Gravar has filled in the key by now, so an inserted commissioner is located as well.
    Reabrir(intComissarioJusticaId->text().toInt());
    RestaurarBarra();
    // This has to stay after RestaurarBarra: while the caption is not "&Apagar",
    // btnSelecionarClick takes the record as still being typed and chooses nobody.
    if (selecionarAoSalvar_) btnSelecionarClick();
}

// Writes the commissioner, shows its own message on failure and returns false, in which case
// SalvarClick leaves the screen in editing.
bool TFormComissario::Gravar() {
    TSessao& sessao = Sessao();
    const bool novo = intComissarioJusticaId->text().trimmed().isEmpty();
    Query gravar(sessao.Conexao, novo ? kSqlInserir : kSqlAlterar);
    if (!novo)
        gravar.ParamByName("intComissarioJusticaId") = intComissarioJusticaId->text().toInt();
    gravar.ParamByName("strComissarioJustica") = strComissarioJustica->text().trimmed();
    gravar.ParamByName("strEndereco") = TextoOuNulo(strEndereco->text().trimmed());
    gravar.ParamByName("strComplemento") = TextoOuNulo(strComplemento->text().trimmed());
    gravar.ParamByName("strBairro") = TextoOuNulo(strBairro->text().trimmed());
    gravar.ParamByName("strCEP") = TextoOuNulo(comissarios::SoDigitos(strCEP->text()));
    gravar.ParamByName("intMunicipioId") = intMunicipioId->LookupValue().toInt();
    const std::pair<const char*, TMaskEdit*> fones[] = {{"strFoneResidencial", strFoneResidencial},
                                                        {"strFoneComercial", strFoneComercial},
                                                        {"strCelular", strCelular},
                                                        {"strFax", strFax}};
    // The numbers pass through SoDigitos before they are stored, and a result with nothing in it
    // becomes null instead of an empty text.
    for (const auto& [nome, campo] : fones)
        gravar.ParamByName(QString::fromLatin1(nome)) =
            TextoOuNulo(comissarios::SoDigitos(campo->text()));
    gravar.ParamByName("strEmail") = TextoOuNulo(strEmail->text().trimmed());
    // The optionals are dereferenced without a test here, so Gravar may be called only after
    // RecusaComissario has accepted both numbers.
    gravar.ParamByName("intUsuarioId") = *comissarios::NumeroDigitado(intUsuarioId->text());
    gravar.ParamByName("intMatriculaId") = *comissarios::NumeroDigitado(intMatriculaId->text());
    try {
        gravar.Open();
    } catch (const ErroBanco& falha) {
        // Another workstation took the number between the check and the save.
        const QString restricao = falha.diagnostico().restricao;
        if (restricao == u"tblcomissariojustica_matricula")
            MensagemErro(QStringLiteral("Um comissário com a mesma matrícula já existe."));
        else if (restricao == u"tblcomissariojustica_usuario")
            MensagemErro(QStringLiteral("Um usuário com a mesma identificação já existe."));
        else
            MensagemErro(falha.mensagem());
        return false;
    }
    // No row back from an update means that the commissioner no longer exists under this key.
    if (gravar.IsEmpty()) {
        MensagemErro(QStringLiteral("O comissário não foi encontrado."));
        return false;
    }
    intComissarioJusticaId->setText(gravar.Fields(0).AsString());
    return true;
}

// With another caption the click belongs to the base form, and the toolbar is then put back to
// browsing.
void TFormComissario::ApagarClick() {
    if (Apagar->text() != QLatin1String("&Apagar")) {
        TFormBasico::ApagarClick();
        RestaurarBarra();
        return;
    }
    const int chave = intComissarioJusticaId->text().toInt();
    // Empty key text converts to 0, so nothing happens when no commissioner is loaded.
    if (chave <= 0) return;
    TSessao& sessao = Sessao();
    // The link is checked before the confirmation, so the user is not asked about a deletion that
    // would be refused anyway.
    Query nomeado(sessao.Conexao, kSqlNomeado);
    nomeado.ParamByName("intComissarioJusticaId") = chave;
    nomeado.Open();
    if (!nomeado.IsEmpty()) {
        MensagemErro(comissarios::kComissarioVinculado);
        return;
    }
    if (!Confirmar(QStringLiteral("Deseja apagar o registro!"))) return;
    Query apagar(sessao.Conexao, kSqlApagar);
    apagar.ParamByName("intComissarioJusticaId") = chave;
    try {
        // The database can still reject the deletion after the check; the message is shown and the
        // record stays on screen.
        apagar.ExecSQL();
    } catch (const ErroBanco& falha) {
        MensagemErro(falha.mensagem());
        return;
    }
    LimparCampos();
    // The deleted id must not linger, or the next save would try to update it.
    intComissarioJusticaId->clear();
    Reabrir(0);
    RestaurarBarra();
}

void TFormComissario::btnSelecionarClick() {
    // A record still being typed is no choice.
    if (Apagar->text() != QLatin1String("&Apagar")) {
        LimparCampos();
        intComissarioJusticaId->clear();
        escolhido_ = 0;
    } else {
        const int chave = intComissarioJusticaId->text().toInt();
        // Zero stands for "nobody", and EscolherComissario returns true only for a value above it.
        escolhido_ = chave > 0 ? chave : 0;
    }
    EsquecerDigitado();
    Close();
}

// The flags are set before exec because FormShow reads modoEscolha_ to start a new record. exec
// returns once the window is closed, and the flags are then reset so that the same form can open
// as the plain register. escolhido_ is kept, which lets the caller ask ComissarioEscolhido()
// afterwards; closing without a choice leaves it at 0 and returns false.
bool TFormComissario::EscolherComissario(bool selecionarAoSalvar) {
    modoEscolha_ = true;
    selecionarAoSalvar_ = selecionarAoSalvar;
    btnSelecionar->show();
    escolhido_ = 0;
    exec();
    btnSelecionar->hide();
    modoEscolha_ = false;
    selecionarAoSalvar_ = false;
    return escolhido_ > 0;
}
