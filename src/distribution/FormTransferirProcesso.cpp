/*
 * Moves the cases of one judge, clerk or bailiff to another, with one tab for each kind of person.
 * Each tab has an origin and a destination side, built by the same code from kPaginas, with a
 * person list, a grid of that person's cases and a row limit of its own. Choosing a person does
 * not search; the search button or Enter does, and each search goes through AbrirProcessos. The
 * transfer works on the active tab only: it checks the two choices, asks for confirmation, runs
 * one database function and reopens both grids.
 */
#include "distribution/FormTransferirProcesso.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>

#include "framework/ChamadaProcedimento.h"
#include "framework/Construtores.h"
#include "framework/EventosControles.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// The transfer runs over every case of a person: the form's statements may
// take this long, no others.
constexpr int kTempoLimite = 300;

// Names and columns are plain ASCII and read with fromLatin1; titles and labels have accents and
// must be read with fromUtf8.
struct Pagina {
    const char* sufixo;  // of the controls' names
    const char* titulo;  // of the page
    const char* coluna;  // of tblDistribuicao and of the person table
    const char* nome;    // the person's name column
    const char* rotulo;  // the grid's person column
};
// Indexed by the value of PaginaTransferencia, so the rows must stay in the order of that
// enumeration.
const Pagina kPaginas[] = {
    {"Juiz", "Juízes", "intJuizId", "strJuiz", "Juiz(a)"},
    {"Secretario", "Secretários", "intEscrivaoId", "strEscrivao", "Secretário(a)"},
    {"OficialJustica", "Oficiais de Justiça", "intOficialJusticaId", "strOficialJustica",
     "Oficial de Justiça"},
};

// The district's judges, each with the court of his latest assignment.
const QString kSqlJuizes = QStringLiteral(
    "select j.intJuizId, j.strJuiz, v.strVara, s.strTipoSituacaoJuiz\n"
    "  from tblJuiz j\n"
    "  join tblVaraJuiz vj on vj.intJuizId = j.intJuizId\n"
    "   and vj.intVaraJuizId = (select max(x.intVaraJuizId) from tblVaraJuiz x\n"
    "                            where x.intJuizId = j.intJuizId\n"
    "                              and x.intMunicipioComarcaId = :intMunicipioComarcaId)\n"
    "  join tblVara v on v.intVaraId = vj.intVaraId and v.intMunicipioComarcaId = "
    "vj.intMunicipioComarcaId\n"
    "  left join tblTipoSituacaoJuiz s on s.intTipoSituacaoJuizId = vj.intTipoSituacaoJuizId\n"
    " order by j.strJuiz");

// The district's clerks, each with the office of his latest assignment.
const QString kSqlSecretarios = QStringLiteral(
    "select e.intEscrivaoId, e.strEscrivao, c.strCartorio\n"
    "  from tblEscrivao e\n"
    "  join tblCartorioEscrivao ce on ce.intEscrivaoId = e.intEscrivaoId\n"
    "   and ce.intCartorioEscrivaoId = (select max(x.intCartorioEscrivaoId) from "
    "tblCartorioEscrivao x\n"
    "                                    where x.intEscrivaoId = e.intEscrivaoId\n"
    "                                      and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId)\n"
    "  join tblCartorio c on c.intCartorioId = ce.intCartorioId and c.intMunicipioComarcaId = "
    "ce.intMunicipioComarcaId\n"
    " order by e.strEscrivao");

// The bailiffs: as origin also those of no office at all (their cases may
// still name them); as destination only those of an office of the district.
const QString kSqlOficiaisOrigem = QStringLiteral(
    "select o.intOficialJusticaId, o.strOficialJustica, c.strCartorio\n"
    "  from tblOficialJustica o\n"
    "  left join tblCartorioOficialJustica co on co.intOficialJusticaId = o.intOficialJusticaId\n"
    "   and co.intCartorioOficialJusticaId = (select max(x.intCartorioOficialJusticaId)\n"
    "                                           from tblCartorioOficialJustica x\n"
    "                                          where x.intOficialJusticaId = "
    "o.intOficialJusticaId)\n"
    "  left join tblCartorio c on c.intCartorioId = co.intCartorioId and c.intMunicipioComarcaId "
    "= co.intMunicipioComarcaId\n"
    " where co.intCartorioOficialJusticaId is null or co.intMunicipioComarcaId = "
    ":intMunicipioComarcaId\n"
    " order by o.strOficialJustica");
// Inner joins leave out a bailiff with no office here. The latest assignment is sought within the
// district: with assignment 10 here and 20 elsewhere, row 10 is used.
const QString kSqlOficiaisDestino = QStringLiteral(
    "select o.intOficialJusticaId, o.strOficialJustica, c.strCartorio\n"
    "  from tblOficialJustica o\n"
    "  join tblCartorioOficialJustica co on co.intOficialJusticaId = o.intOficialJusticaId\n"
    "   and co.intCartorioOficialJusticaId = (select max(x.intCartorioOficialJusticaId)\n"
    "                                           from tblCartorioOficialJustica x\n"
    "                                          where x.intOficialJusticaId = "
    "o.intOficialJusticaId\n"
    "                                            and x.intMunicipioComarcaId = "
    ":intMunicipioComarcaId)\n"
    "  join tblCartorio c on c.intCartorioId = co.intCartorioId and c.intMunicipioComarcaId = "
    "co.intMunicipioComarcaId\n"
    " order by o.strOficialJustica");

const QString kSqlTransferir = QStringLiteral(
    "select * from fnTransferirDistribuicoes(:intTipo, :intMunicipioComarcaId, :intOrigemId, "
    ":intDestinoId, :intUsuarioId)");

}  // namespace

TFormTransferirProcesso::TFormTransferirProcesso(QWidget* dono) : TFormBasico(dono) {
    setObjectName(QStringLiteral("FormTransferirProcesso"));
    setWindowTitle(QStringLiteral("Transferência de Processos"));
    Titulo->setText(QStringLiteral("Transferência de Processos"));
    resize(1100, 650);
    for (QToolButton* botao : {Localizar, Apagar}) botao->hide();
    // The form has no record to save; the base's save button starts the transfer, through
    // SalvarClick.
    Salvar->setText(QStringLiteral("Transferir"));
    SqlPrincipal->Tag = 1;

    auto* layout = new QGridLayout(AreaCliente);
    pgTransferencia = NovasAbas(AreaCliente, QStringLiteral("pgTransferencia"));
    layout->addWidget(pgTransferencia, 0, 0);
    for (PaginaTransferencia p : {PaginaTransferencia::Juizes, PaginaTransferencia::Secretarios,
                                  PaginaTransferencia::Oficiais})
        CriarPagina(p);
}

void TFormTransferirProcesso::CriarPagina(PaginaTransferencia pagina) {
    const Pagina& dados = kPaginas[static_cast<int>(pagina)];
    const QString sufixo = QString::fromLatin1(dados.sufixo);
    // Indexed like kPaginas, by the page's value; the tabs are also created in that order, which
    // PaginaAtiva relies on.
    static const char* const kNomesAbas[] = {"tsJuiz", "tsSecretario", "tsOficial"};
    QWidget* aba =
        NovaAba(pgTransferencia, QString::fromLatin1(kNomesAbas[static_cast<int>(pagina)]),
                QString::fromUtf8(dados.titulo));
    auto* grade = new QGridLayout(aba);
    TSessao& sessao = Sessao();
    for (int lado : {kOrigem, kDestino}) {
        // Refers to the side's lasting record, not to a local copy: the pointers stored below are
        // used by the other methods.
        Lado& l = LadoDe(pagina, lado);
        const QString qual = lado == kOrigem ? QStringLiteral("Origem") : QStringLiteral("Destino");
        QString sqlPessoas;
        switch (pagina) {
            case PaginaTransferencia::Juizes:
                sqlPessoas = kSqlJuizes;
                break;
            case PaginaTransferencia::Secretarios:
                sqlPessoas = kSqlSecretarios;
                break;
            case PaginaTransferencia::Oficiais:
                // The bailiffs are the one page whose two sides offer different people.
                sqlPessoas = lado == kOrigem ? kSqlOficiaisOrigem : kSqlOficiaisDestino;
                break;
        }
        // Object names are built from the page and the side: for judges and origin they are
        // sqlJuizOrigem, sqlProcessoJuizOrigem and, for the list, intJuizOrigemId.
        l.pessoas =
            new TADOQuery(this, QStringLiteral("sql") + sufixo + qual, sessao.Conexao, sqlPessoas);
        l.pessoas->Tag = 1;
        l.pessoas->CommandTimeout = kTempoLimite;
        l.processos = new TADOQuery(this, QStringLiteral("sqlProcesso") + sufixo + qual,
                                    sessao.Conexao, SqlProcessosTransferencia(pagina));
        l.processos->Tag = 1;
        l.processos->CommandTimeout = kTempoLimite;

        l.pessoa =
            new TwwDBLookupCombo(aba, QStringLiteral("int") + sufixo + qual + QStringLiteral("Id"));
        l.pessoa->Tag = 1;
        // The list's value is the person's id as text, which the searches turn into a number.
        l.pessoa->LookupField = QString::fromLatin1(dados.coluna);
        if (pagina == PaginaTransferencia::Juizes)
            l.pessoa->Selected = {QStringLiteral("strJuiz\t30\tJuiz"),
                                  QStringLiteral("strVara\t25\tVara"),
                                  QStringLiteral("strTipoSituacaoJuiz\t15\tSituação Juiz")};
        else
            l.pessoa->Selected = {QString::fromLatin1(dados.nome) + QStringLiteral("\t30\t") +
                                      QString::fromUtf8(dados.rotulo),
                                  QStringLiteral("strCartorio\t25\tSecretaria")};
        l.pesquisar = new QPushButton(QStringLiteral("Pesquisar"), aba);
        l.pesquisar->setObjectName(QStringLiteral("btnPesquisar") + sufixo + qual);
        l.pesquisar->setToolTip(QStringLiteral("Pesquisar"));
        l.grade = new TwwDBGrid(aba, QStringLiteral("gridProcessos") + sufixo + qual);
        // Each entry holds a field, a width and a title, split by tabs; the person's column
        // changes with the page.
        l.grade->SetSelected({QStringLiteral("strNumeroUnico\t25\tNº Processo"),
                              QStringLiteral("intProcessoId\t9\tNº Antigo"),
                              QStringLiteral("strCartorio\t20\tSecretaria"),
                              QString::fromLatin1(dados.nome) + QStringLiteral("\t20\t") +
                                  QString::fromUtf8(dados.rotulo),
                              QStringLiteral("strCompetencia\t20\tCompetência / Natureza"),
                              QStringLiteral("strClasseCNJ\t20\tClasseCNJ / Tipo Ação"),
                              QStringLiteral("strProcessoStatus\t12\tStatus")});
        l.grade->SetDataSource(
            new TDataSource(this, QStringLiteral("ds") + l.processos->objectName(), l.processos));
        l.total = new QLabel(QStringLiteral("Total: 0"), aba);
        // Here the side comes before the page, unlike in the other names:
        // lblTotalProcessoOrigemJuiz.
        l.total->setObjectName(QStringLiteral("lblTotalProcesso") + qual + sufixo);
        l.mais = new QPushButton(QStringLiteral("+200"), aba);
        l.mais->setObjectName(QStringLiteral("btnMaisProcessos") + sufixo + qual);
        l.mais->setToolTip(QStringLiteral("Mostrar estes e próximos 200 processos"));

        // Each side takes three columns of the layout: index 0 starts at column 0, index 1 at
        // column 3 and ends at 5.
        const int coluna = lado * 3;
        auto* rotulo = new QLabel(qual + QStringLiteral(":"), aba);
        rotulo->setBuddy(l.pessoa);
        grade->addWidget(rotulo, 0, coluna);
        grade->addWidget(l.pessoa, 0, coluna + 1);
        grade->addWidget(l.pesquisar, 0, coluna + 2);
        grade->addWidget(l.grade, 1, coluna, 1, 3);
        grade->addWidget(l.total, 2, coluna);
        grade->addWidget(l.mais, 2, coluna + 2);

        // Runs after each opening, so the label follows searches and emptied lists alike. It
        // counts the rows the query returned under the current limit. The capture refers to the
        // side's own record, which must outlive the query.
        l.processos->AfterOpen = [&l](TADOQuery& consulta) {
            l.total->setText(QStringLiteral("Total: ") + QString::number(consulta.RecordCount()));
        };
        // Page and side are captured by value, because the loop variable and the parameter are
        // gone by the time of the click.
        connect(l.pesquisar, &QPushButton::clicked, this,
                [this, pagina, lado] { Pesquisar(pagina, lado); });
        connect(l.mais, &QPushButton::clicked, this,
                [this, pagina, lado] { MaisProcessos(pagina, lado); });
        connect(l.pessoa, &TwwDBLookupCombo::LookupValueMudou, this,
                [this, pagina, lado] { PessoaMudou(pagina, lado); });
        // Enter in the person list searches as the button does and counts as handled; for other
        // keys the handler returns false.
        Eventos->Registrar({{l.pessoa->objectName(), QuandoControle::Tecla,
                             [this, pagina, lado](QKeyEvent& tecla) {
                                 if (tecla.key() != Qt::Key_Return && tecla.key() != Qt::Key_Enter)
                                     return false;
                                 Pesquisar(pagina, lado);
                                 return true;
                             }}});
    }
    // The row of the grids takes the spare height.
    grade->setRowStretch(1, 1);
}

PaginaTransferencia TFormTransferirProcesso::PaginaAtiva() const {
    // QTabWidget gives -1 when it has no current tab; that is read as the first page, so the
    // result can index kPaginas. The cast needs the tabs in the order of the enumeration.
    return static_cast<PaginaTransferencia>(std::max(0, pgTransferencia->currentIndex()));
}

void TFormTransferirProcesso::FormShow() {
    TFormBasico::FormShow();
    TSessao& sessao = Sessao();
    for (auto& pagina : Lados)
        for (Lado& l : pagina) {
            l.limite = kPassoTransferencia;
            // Closed first so that showing the form again reads the people anew, for the district
            // of the session.
            l.pessoas->Close();
            l.pessoas->ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
            l.pessoas->Open();
            l.pessoa->DefinirConsulta(*l.pessoas);
        }
    // Comes after the lists have their rows; it also opens the case queries without a person,
    // which sets the totals.
    LimparEscolhas();
    pgTransferencia->setCurrentIndex(0);
    LadoDe(PaginaTransferencia::Juizes, kOrigem).pessoa->setFocus();
}

// The one place that opens a side's cases, with the side's current limit. A null person sends a
// null district too, which is how a list is emptied while its query stays open. Database errors
// are left to the caller.
void TFormTransferirProcesso::AbrirProcessos(PaginaTransferencia pagina, int lado,
                                             const QVariant& pessoa) {
    Lado& l = LadoDe(pagina, lado);
    l.processos->Close();
    l.processos->ParamByName("intMunicipioComarcaId") =
        pessoa.isNull() ? QVariant() : QVariant(Sessao().ComarcaId);
    l.processos->ParamByName("intPessoaId") = pessoa;
    l.processos->ParamByName("limite") = l.limite;
    l.processos->Open();
}

// Another person on a side starts its list again at 200 rows; an emptied
// combo empties its list.
void TFormTransferirProcesso::PessoaMudou(PaginaTransferencia pagina, int lado) {
    Lado& l = LadoDe(pagina, lado);
    const QString atual = l.pessoa->LookupValue();
    // Compared with the last person seen, so a repeated signal for the same one does not undo a
    // limit raised by the "+200" button.
    if (atual != l.ultimaPessoa) l.limite = kPassoTransferencia;
    l.ultimaPessoa = atual;
    // A newly chosen person leaves the old rows in the grid until a search is made.
    if (atual.isEmpty()) AbrirProcessos(pagina, lado, QVariant());
}

// Searches with the limit the side has reached: after one "+200" the same person is searched again
// at 400 rows, not at 200.
void TFormTransferirProcesso::Pesquisar(PaginaTransferencia pagina, int lado) {
    Lado& l = LadoDe(pagina, lado);
    const TextosTransferencia& textos = TextosDaPagina(pagina);
    if (l.pessoa->LookupValue().isEmpty()) {
        ShowMessage(lado == kOrigem ? textos.OrigemVaziaPesquisa : textos.DestinoVazioPesquisa);
        return;
    }
    try {
        CursorEspera espera;
        AbrirProcessos(pagina, lado, l.pessoa->LookupValue().toInt());
    } catch (const ErroBanco& erro) {
        MensagemErro(textos.FalhaPesquisa + QStringLiteral("\r\n\r\nMensagem: ") + erro.mensagem());
        return;
    }
    // Reached only when the query ran, so an error is not also reported as an empty result.
    if (l.processos->IsEmpty()) ShowMessage(textos.SemProcessos);
}

// Reads the whole list again with a larger limit, not only the next rows: from 200, one click asks
// for 400 and a second for 600. Without a person it does nothing.
void TFormTransferirProcesso::MaisProcessos(PaginaTransferencia pagina, int lado) {
    Lado& l = LadoDe(pagina, lado);
    if (l.pessoa->LookupValue().isEmpty()) return;
    l.limite += kPassoTransferencia;
    try {
        CursorEspera espera;
        AbrirProcessos(pagina, lado, l.pessoa->LookupValue().toInt());
    } catch (const ErroBanco& erro) {
        MensagemErro(TextosDaPagina(pagina).FalhaPesquisa + QStringLiteral("\r\n\r\nMensagem: ") +
                     erro.mensagem());
    }
}

void TFormTransferirProcesso::LimparEscolhas() {
    // Covers the three pages and both sides, not only the visible tab.
    for (int p = 0; p < 3; ++p)
        for (int lado : {kOrigem, kDestino}) {
            Lado& l = Lados[p][lado];
            l.pessoa->Limpar();
            l.ultimaPessoa.clear();
            l.limite = kPassoTransferencia;
            // Called outright, since a list that was already empty may signal no change when
            // cleared.
            AbrirProcessos(static_cast<PaginaTransferencia>(p), lado, QVariant());
        }
}

void TFormTransferirProcesso::InserirClick() {
    TFormBasico::InserirClick();
    LimparEscolhas();
    // Comes after the base's handler, so the button ends up enabled whatever state that handler
    // left it in.
    Fechar->setEnabled(true);
    pgTransferencia->setCurrentIndex(0);
    LadoDe(PaginaTransferencia::Juizes, kOrigem).pessoa->setFocus();
}

// Transfers on the active tab only; choices made on the other tabs are not read.
void TFormTransferirProcesso::SalvarClick() {
    const PaginaTransferencia pagina = PaginaAtiva();
    Lado& origem = LadoDe(pagina, kOrigem);
    Lado& destino = LadoDe(pagina, kDestino);
    const QString nome = QString::fromLatin1(kPaginas[static_cast<int>(pagina)].nome);
    // The ids are copied as text here and used to the end, both for the transfer and for reopening
    // the lists.
    DadosTransferencia dados{pagina, origem.pessoa->LookupValue(), destino.pessoa->LookupValue()};
    // The rules get the names of the two controls, so that a refusal can point to the one
    // concerned.
    if (const std::optional<Recusa> recusa =
            RecusaTransferencia(dados, origem.pessoa->objectName(), destino.pessoa->objectName())) {
        MostrarRecusaNaTela(this, *recusa, pgTransferencia);
        return;
    }
    if (!Confirmar(PerguntaTransferencia(pagina, origem.pessoa->ValorDaColuna(nome),
                                         destino.pessoa->ValorDaColuna(nome)))) {
        // A "no" gives up the whole operation and clears the choices on all tabs, whereas a
        // refusal above leaves them to be corrected.
        LimparEscolhas();
        return;
    }
    TSessao& sessao = Sessao();
    Query transferir(sessao.Conexao, kSqlTransferir);
    transferir.CommandTimeout = kTempoLimite;
    // The database function counts the kinds from 1, the pages from 0: judges 1, clerks 2,
    // bailiffs 3.
    transferir.ParamByName("intTipo") = static_cast<int>(pagina) + 1;
    transferir.ParamByName("intMunicipioComarcaId") = sessao.ComarcaId;
    transferir.ParamByName("intOrigemId") = dados.OrigemId.toInt();
    transferir.ParamByName("intDestinoId") = dados.DestinoId.toInt();
    transferir.ParamByName("intUsuarioId") = sessao.UsuarioId;
    RespostaProcedimento r;
    {
        // The inner block ends the wait cursor before an error message can appear.
        CursorEspera espera;
        r = ChamarProcedimento(transferir, {"interro", "msg"});
    }
    if (!r.Ok()) {
        MensagemErro(QStringLiteral("Erro ao fazer transferência. Tente novamente!"));
        // The choices stay as they were, so the user can try again at once.
        return;
    }
    // Both sides are read again so that the grids show the cases where they are now; each side
    // keeps its current limit.
    AbrirProcessos(pagina, kOrigem, dados.OrigemId.toInt());
    AbrirProcessos(pagina, kDestino, dados.DestinoId.toInt());
}
