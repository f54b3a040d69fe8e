/*
 * Builds and drives two kinds of page, one for receiving bundles of writs and one for making them
 * up to send, from a FeitioPaginaCentral that supplies names, titles, columns and SQL. The
 * constructors lay out the controls and tie the queries to the grids; loading starts with
 * AbrirEscolha, which keeps the district and fills the chooser. The chosen key then goes as a
 * parameter into the lists. On the receiving page the writ list also follows the current bundle
 * through AfterScroll, while the sending page opens its two lists side by side. Buttons are set
 * again after the lists are opened, by whether there are rows.
 */
#include "writs/PaginasMesaCentral.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"
#include "framework/Sessao.h"
#include "writs/MesaMandados.h"

namespace {

QPushButton* BotaoComDica(QWidget* pai, const QString& nome, const QString& texto,
                          const QString& dica) {
    QPushButton* b = BotaoTexto(pai, nome, texto);
    b->setToolTip(dica);
    return b;
}

// "Localizar": the kind of number and the number, digits, '-' and '.'.
QHBoxLayout* Localizar(QWidget* pai, const QString& sufixo, QComboBox*& tipo, QLineEdit*& texto,
                       QPushButton*& botao) {
    // The controls go back through the reference parameters, so the caller's pointers are not
    // usable until this returns. The layout has no parent yet; the caller has to add it to another
    // one.
    auto* linha = new QHBoxLayout;
    linha->addWidget(
        Rotulo(pai, QStringLiteral("lblLocalizar") + sufixo, QStringLiteral("Localizar")));
    tipo = new QComboBox(pai);
    tipo->setObjectName(QStringLiteral("cmbTipoPesquisa") + sufixo);
    tipo->addItems({QStringLiteral("Mandado"), QStringLiteral("Nº Único Processo"),
                    QStringLiteral("Nº Antigo")});
    linha->addWidget(tipo);
    texto = new QLineEdit(pai);
    texto->setObjectName(QStringLiteral("edtPesquisa") + sufixo);
    // Limits the characters, not their order: "123-45.6" and "--." both pass, a letter does not,
    // and the `*` lets the field be emptied. The line edit owns the validator.
    texto->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.\\-]*")), texto));
    texto->setMinimumWidth(200);
    linha->addWidget(texto);
    botao = BotaoTexto(pai, QStringLiteral("btnPesquisar") + sufixo, QStringLiteral("Pesquisar"));
    linha->addWidget(botao);
    return linha;
}

// The search row with the refresh and past-bundles buttons.
QHBoxLayout* Topo(QWidget* pai, const QString& sufixo, QComboBox*& tipo, QLineEdit*& texto,
                  QPushButton*& pesquisar, QPushButton*& atualizar, QPushButton*& antigos) {
    auto* topo = new QHBoxLayout;
    topo->addLayout(Localizar(pai, sufixo, tipo, texto, pesquisar));
    topo->addStretch(1);
    atualizar = BotaoComDica(pai, QStringLiteral("btnAtualizar") + sufixo,
                             QStringLiteral("Atualizar"), QStringLiteral("Atualizar"));
    antigos =
        BotaoComDica(pai, QStringLiteral("btnPesquisarLotes") + sufixo,
                     QStringLiteral("Lotes antigos"), QStringLiteral("Visualizar lotes antigos"));
    topo->addWidget(atualizar);
    topo->addWidget(antigos);
    return topo;
}

// The 0 stands for "no row", which the pages' getters pass on. The test on Active comes first so
// that a closed query is not asked for its rows.
int Inteiro(const TADOQuery& q, const QString& campo) {
    if (!q.Active() || q.IsEmpty()) return 0;
    return q.FieldByName(campo).AsInteger();
}

// Binds what the statement names of the district and the chooser.
void Vincular(TADOQuery& q, int comarca, const QString& chave, int escolhido, int lote = 0) {
    q.ParamByName("intMunicipioComarcaId") = comarca;
    // `chave` is empty on a page without a chooser, and a statement need not name it, so the
    // parameter is looked for before it is set. The bundle's parameter below gets the same test,
    // as only the receiving page's writ list passes a real bundle.
    if (!chave.isEmpty() && q.FindParam(chave)) q.ParamByName(chave) = escolhido;
    if (q.FindParam("intTransferenciaLoteId")) q.ParamByName("intTransferenciaLoteId") = lote;
}

// Reopens the query, back on the row of the same value of `campo` when it
// is still there.
void Reabrir(TADOQuery& q, const QString& campo) {
    // Stays invalid when there was no current row, and then the query is left where Open puts it.
    // With row 41 current before, Locate looks for 41 again; if it has left the list, the first
    // row becomes current. Parameters have to be bound before the call, since Open runs the
    // statement.
    QVariant antes;
    if (q.Active() && !q.IsEmpty()) antes = q.FieldByName(campo).AsInteger();
    q.Close();
    q.Open();
    if (antes.isValid() && !q.Locate(campo, antes)) q.First();
}

// Opens the chooser's list into the chooser; answers the entry chosen.
int AbrirEscolhaEm(TADOQuery& lista, TwwDBLookupCombo& escolha, const QString& chave, int comarca,
                   int inicial) {
    // A positive `inicial` wins over what the chooser holds. With keys 5, 8 and 12 in the new
    // list, a chooser on 8 and `inicial` 0 stay on 8; `inicial` 12 moves to 12; a value no longer
    // listed falls back to 5, the first entry.
    const int antes = inicial > 0 ? inicial : escolha.LookupValue().toInt();
    lista.Close();
    lista.ParamByName("intMunicipioComarcaId") = comarca;
    lista.Open();
    escolha.DefinirConsulta(lista);
    int escolhido = 0;
    if (antes > 0 && lista.Locate(chave, antes))
        escolhido = antes;
    else if (!lista.IsEmpty()) {
        lista.First();
        escolhido = lista.FieldByName(chave).AsInteger();
    }
    // An empty list leaves 0, written as an empty text, which toInt reads back as 0; that is how
    // the pages know that nothing is chosen.
    escolha.SetLookupValue(escolhido > 0 ? QString::number(escolhido) : QString());
    return escolhido;
}

}  // namespace

// ---------------------------------------------------------------- receiving

TPaginaRecepcaoCentral::TPaginaRecepcaoCentral(QWidget* pai, const FeitioPaginaCentral& feitio,
                                               bool receberLote)
    : QWidget(pai), feitio_(feitio) {
    setObjectName(feitio.Sufixo + QStringLiteral("Conteudo"));
    TSessao& sessao = Sessao();
    sqlLotes = new TADOQuery(this, feitio.NomeSuperior, sessao.Conexao, feitio.SqlSuperior);
    sqlLotes->Tag = 1;
    sqlMandados = new TADOQuery(this, feitio.NomeInferior, sessao.Conexao, feitio.SqlInferior);
    sqlMandados->Tag = 1;
    // Moving to another bundle reloads the writs below it. AbrirLotes takes this handler off while
    // it reopens the bundle list.
    sqlLotes->AfterScroll = [this](TADOQuery&) { AbrirMandados(); };

    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(Topo(this, feitio.Sufixo, cmbTipoPesquisa, edtPesquisa, btnPesquisar,
                          btnAtualizar, btnLotesAntigos));
    if (!feitio.Escolha.isEmpty()) {
        // Drops the three-letter prefix of the chooser's name and puts "sql" in its place, so
        // "strSetor" would name its list "sqlSetor". Without a chooser name, `escolha` and
        // `sqlEscolha` stay null, which the methods below test for.
        sqlEscolha = new TADOQuery(this, QStringLiteral("sql") + feitio.Escolha.mid(3),
                                   sessao.Conexao, feitio.SqlEscolha);
        sqlEscolha->Tag = 1;
        escolha =
            mesamandados::Escolha(this, feitio.Escolha, feitio.ChaveEscolha, feitio.ColunaEscolha);
        auto* linha = new QHBoxLayout;
        QLabel* rotulo = Rotulo(this, QStringLiteral("lbl") + feitio.Escolha, feitio.RotuloEscolha);
        rotulo->setBuddy(escolha);
        linha->addWidget(rotulo);
        linha->addWidget(escolha, 1);
        linha->addStretch(1);
        corpo->addLayout(linha);
        // A new choice by the user reloads the bundles, and through them the writs. AbrirEscolha
        // blocks this signal while it fills the chooser.
        connect(escolha, &TwwDBLookupCombo::LookupValueMudou, this, [this] { AbrirLotes(); });
    }

    auto* lotes = new QHBoxLayout;
    const mesamandados::GradeTitulada superior = mesamandados::Grade(
        this, QStringLiteral("db") + feitio.NomeSuperior, feitio.TituloSuperior,
        new TDataSource(this, QStringLiteral("ds") + feitio.NomeSuperior, sqlLotes),
        feitio.ColunasSuperior, false);
    dbLotes = superior.grade;
    lotes->addWidget(superior.grupo, 1);
    auto* botoes = new QVBoxLayout;
    // On a page built without this button the pointer stays null, so each later use has to test it
    // first.
    if (receberLote) {
        btnReceberLote = BotaoComDica(this, QStringLiteral("btnReceberLote") + feitio.Sufixo,
                                      QStringLiteral("Receber  Lote "),
                                      QStringLiteral("Receber lote selecionado"));
        btnReceberLote->setEnabled(false);
        botoes->addWidget(btnReceberLote);
    }
    btnReceberMandado = BotaoComDica(this, QStringLiteral("btnReceberMandado") + feitio.Sufixo,
                                     QStringLiteral("Receber Mandado"),
                                     QStringLiteral("Receber mandado selecionado"));
    btnReceberMandado->setEnabled(false);
    botoes->addWidget(btnReceberMandado);
    botoes->addStretch(1);
    lotes->addLayout(botoes);
    corpo->addLayout(lotes, 1);

    const mesamandados::GradeTitulada inferior = mesamandados::Grade(
        this, QStringLiteral("db") + feitio.NomeInferior, feitio.TituloInferior,
        new TDataSource(this, QStringLiteral("ds") + feitio.NomeInferior, sqlMandados),
        feitio.ColunasInferior, false);
    dbMandados = inferior.grade;
    corpo->addWidget(inferior.grupo, 2);
}

void TPaginaRecepcaoCentral::AbrirEscolha(int comarca, int inicial) {
    // Kept before anything opens, because AbrirLotes and AbrirMandados bind the district from this
    // field, also when a later scroll or choice calls them.
    comarca_ = comarca;
    if (escolha) {
        // Setting the chooser's value would otherwise emit the change signal and open the bundles
        // once from there and again from the call below.
        const QSignalBlocker quieto(escolha);
        AbrirEscolhaEm(*sqlEscolha, *escolha, feitio_.ChaveEscolha, comarca, inicial);
    }
    AbrirLotes();
}

void TPaginaRecepcaoCentral::AbrirLotes() {
    // Closing the lists applies only where there is a chooser. A page without one also gets 0 from
    // Escolhido but goes on, with the district as its filter.
    if (escolha && Escolhido() == 0) {
        sqlLotes->Close();
        sqlMandados->Close();
        if (btnReceberLote) btnReceberLote->setEnabled(false);
        btnReceberMandado->setEnabled(false);
        return;
    }
    {
        // The writ list follows once, when the bundle list is there.
        const auto seguir = sqlLotes->AfterScroll;
        // Reabrir can move the row more than once, by opening and then by Locate or First; with
        // the handler on, the writs could be loaded for a row about to be left.
        sqlLotes->AfterScroll = nullptr;
        Vincular(*sqlLotes, comarca_, feitio_.ChaveEscolha, Escolhido());
        Reabrir(*sqlLotes, QStringLiteral("intTransferenciaLoteId"));
        sqlLotes->AfterScroll = seguir;
    }
    if (btnReceberLote) btnReceberLote->setEnabled(!sqlLotes->IsEmpty());
    // Called directly because the handler was off during the reopening. It also covers an empty
    // bundle list, where Lote gives 0 and the writ list is closed.
    AbrirMandados();
}

void TPaginaRecepcaoCentral::AbrirMandados() {
    const int lote = Lote();
    if (lote == 0) {
        sqlMandados->Close();
        btnReceberMandado->setEnabled(false);
        return;
    }
    // The writ is kept when the same bundle is reloaded, for example by a refresh. After a move to
    // a bundle that does not hold it, Locate fails and the first writ is taken.
    QVariant antes;
    if (sqlMandados->Active() && !sqlMandados->IsEmpty())
        antes = sqlMandados->FieldByName("intMandadoId").AsInteger();
    sqlMandados->Close();
    Vincular(*sqlMandados, comarca_, feitio_.ChaveEscolha, Escolhido(), lote);
    sqlMandados->Open();
    if (antes.isValid() && !sqlMandados->Locate("intMandadoId", antes)) sqlMandados->First();
    // PodeReceberMandado is read at each opening, so changing the flag does not by itself alter a
    // button already set.
    btnReceberMandado->setEnabled(PodeReceberMandado && !sqlMandados->IsEmpty());
}

int TPaginaRecepcaoCentral::Escolhido() const {
    return escolha ? escolha->LookupValue().toInt() : 0;
}

QString TPaginaRecepcaoCentral::TextoEscolhido() const {
    return escolha ? escolha->DisplayValue() : QString();
}

int TPaginaRecepcaoCentral::Lote() const {
    return Inteiro(*sqlLotes, QStringLiteral("intTransferenciaLoteId"));
}

int TPaginaRecepcaoCentral::Mandado() const {
    return Inteiro(*sqlMandados, QStringLiteral("intMandadoId"));
}

bool TPaginaRecepcaoCentral::TemMandados() const {
    return sqlMandados->Active() && !sqlMandados->IsEmpty();
}

// ---------------------------------------------------------------- sending

TPaginaEnvioCentral::TPaginaEnvioCentral(QWidget* pai, const FeitioPaginaCentral& feitio,
                                         const QStringList& dicas)
    : QWidget(pai), feitio_(feitio) {
    setObjectName(feitio.Sufixo + QStringLiteral("Conteudo"));
    TSessao& sessao = Sessao();
    // The chooser is built without a test here, unlike on the receiving page, so the `feitio` of a
    // sending page must name one; Escolhido and TextoEscolhido use the pointer directly.
    sqlEscolha = new TADOQuery(this, QStringLiteral("sql") + feitio.Escolha.mid(3), sessao.Conexao,
                               feitio.SqlEscolha);
    sqlEscolha->Tag = 1;
    sqlEscolha->CommandTimeout = 90;
    sqlCandidatos = new TADOQuery(this, feitio.NomeSuperior, sessao.Conexao, feitio.SqlSuperior);
    sqlCandidatos->Tag = 1;
    sqlLoteAberto = new TADOQuery(this, feitio.NomeInferior, sessao.Conexao, feitio.SqlInferior);
    sqlLoteAberto->Tag = 1;

    auto* corpo = new QVBoxLayout(this);
    corpo->addLayout(Topo(this, feitio.Sufixo, cmbTipoPesquisa, edtPesquisa, btnPesquisar,
                          btnAtualizar, btnLotesAntigos));
    escolha =
        mesamandados::Escolha(this, feitio.Escolha, feitio.ChaveEscolha, feitio.ColunaEscolha);
    auto* linha = new QHBoxLayout;
    QLabel* rotulo = Rotulo(this, QStringLiteral("lbl") + feitio.Escolha, feitio.RotuloEscolha);
    rotulo->setBuddy(escolha);
    linha->addWidget(rotulo);
    linha->addWidget(escolha, 1);
    linha->addStretch(1);
    corpo->addLayout(linha);
    connect(escolha, &TwwDBLookupCombo::LookupValueMudou, this, [this] { AbrirListas(); });

    const mesamandados::GradeTitulada superior = mesamandados::Grade(
        this, QStringLiteral("dbg") + feitio.NomeSuperior.mid(3), feitio.TituloSuperior,
        new TDataSource(this, QStringLiteral("ds") + feitio.NomeSuperior, sqlCandidatos),
        feitio.ColunasSuperior, false);
    dbCandidatos = superior.grade;
    corpo->addWidget(superior.grupo, 1);

    auto* meio = new QHBoxLayout;
    // The tips come by position: 0 for adding, 1 for taking out, 2 for cancelling the bundle.
    // QStringList::value gives an empty text past the end, so a shorter list leaves a button
    // without a tip.
    btnPor = BotaoComDica(this, QStringLiteral("btnPor") + feitio.Sufixo,
                          QStringLiteral("Adicionar"), dicas.value(0));
    btnRetirar = BotaoComDica(this, QStringLiteral("btnRetirar") + feitio.Sufixo,
                              QStringLiteral("Retirar"), dicas.value(1));
    btnEnviar = BotaoComDica(this, QStringLiteral("btnEnviar") + feitio.Sufixo,
                             QStringLiteral("Enviar"), QStringLiteral("Confirmar entrega do Lote"));
    btnCancelarLote = BotaoComDica(this, QStringLiteral("btnCancelarLote") + feitio.Sufixo,
                                   QStringLiteral("Cancelar Lote"), dicas.value(2));
    meio->addWidget(btnPor);
    meio->addWidget(btnRetirar);
    meio->addStretch(1);
    meio->addWidget(btnEnviar);
    meio->addWidget(btnCancelarLote);
    corpo->addLayout(meio);

    const mesamandados::GradeTitulada inferior = mesamandados::Grade(
        this, QStringLiteral("dbg") + feitio.NomeInferior.mid(3), feitio.TituloInferior,
        new TDataSource(this, QStringLiteral("ds") + feitio.NomeInferior, sqlLoteAberto),
        feitio.ColunasInferior, false);
    dbLoteAberto = inferior.grade;
    corpo->addWidget(inferior.grupo, 1);
    for (QPushButton* b : {btnPor, btnRetirar, btnEnviar, btnCancelarLote}) b->setEnabled(false);
}

void TPaginaEnvioCentral::AbrirEscolha(int comarca, int inicial) {
    comarca_ = comarca;
    {
        // The block ends before AbrirListas, so the signal is silent just while the chooser is
        // filled and both lists are opened once, by the call below.
        const QSignalBlocker quieto(escolha);
        AbrirEscolhaEm(*sqlEscolha, *escolha, feitio_.ChaveEscolha, comarca, inicial);
    }
    AbrirListas();
}

void TPaginaEnvioCentral::AbrirListas() {
    const int escolhido = Escolhido();
    if (escolhido == 0) {
        sqlCandidatos->Close();
        sqlLoteAberto->Close();
    } else {
        Vincular(*sqlCandidatos, comarca_, feitio_.ChaveEscolha, escolhido);
        // Candidates are found again by writ, the rows of the open bundles by
        // intTransferenciaDocumentoId; each statement has to return its key column even if no grid
        // shows it.
        Reabrir(*sqlCandidatos, QStringLiteral("intMandadoId"));
        Vincular(*sqlLoteAberto, comarca_, feitio_.ChaveEscolha, escolhido);
        Reabrir(*sqlLoteAberto, QStringLiteral("intTransferenciaDocumentoId"));
    }
    // Has to come after both lists are settled. TemCandidatos and TemLote are false for a closed
    // query, so having no choice turns the four buttons off by this same path.
    btnPor->setEnabled(TemCandidatos());
    for (QPushButton* b : {btnRetirar, btnEnviar, btnCancelarLote}) b->setEnabled(TemLote());
}

int TPaginaEnvioCentral::Escolhido() const {
    return escolha->LookupValue().toInt();
}

QString TPaginaEnvioCentral::TextoEscolhido() const {
    return escolha->DisplayValue();
}

bool TPaginaEnvioCentral::TemCandidatos() const {
    return sqlCandidatos->Active() && !sqlCandidatos->IsEmpty();
}

bool TPaginaEnvioCentral::TemLote() const {
    return sqlLoteAberto->Active() && !sqlLoteAberto->IsEmpty();
}

int TPaginaEnvioCentral::Candidato() const {
    return Inteiro(*sqlCandidatos, QStringLiteral("intMandadoId"));
}

int TPaginaEnvioCentral::LoteAberto() const {
    return Inteiro(*sqlLoteAberto, QStringLiteral("intTransferenciaLoteId"));
}

int TPaginaEnvioCentral::PrimeiroLote() const {
    if (!TemLote()) return 0;
    // The list can hold several open bundles, so the first row's may differ from LoteAberto's. On
    // row 4 in bundle 31, with bundle 27 at the top, this gives 27 and puts the cursor back on row
    // 4, so the user's selection is kept.
    const int linha = sqlLoteAberto->RecNo();
    sqlLoteAberto->First();
    const int lote = sqlLoteAberto->FieldByName("intTransferenciaLoteId").AsInteger();
    sqlLoteAberto->setRecNo(linha);
    return lote;
}

int TPaginaEnvioCentral::MandadoDoLote() const {
    return Inteiro(*sqlLoteAberto, QStringLiteral("intMandadoId"));
}
