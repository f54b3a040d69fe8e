/*
 * An editable grid for the detail rows of a certificate, either imprisonments or remissions, with
 * one set of code for both. The constructor picks the table, key and columns and builds the
 * editors and the SELECT from them. Abrir sets the certificate and loads the rows; typing sets
 * editando_, and leaving the row or asking for a new one goes through Sair to Postar, which
 * checks, writes and reloads. A linhaId_ of 0 marks a row not stored yet, and carregando_ keeps
 * the filling of editors from counting as typing.
 */
#include "penal/GradeDetalheAtestado.h"

#include <QDate>
#include <QGridLayout>
#include <QIntValidator>
#include <QLineEdit>
#include <QStringList>
#include <QToolButton>
#include <exception>

#include "framework/Construtores.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/EdicaoNaGrade.h"
#include "framework/RecusaNaTela.h"
#include "framework/Sessao.h"
#include "penal/AtestadoRegras.h"
#include "platform/Mensagens.h"
#include "platform/db/ErroBanco.h"
#include "platform/db/Query.h"

namespace {

// A date as the editors show it, or empty.
QString DataExibida(const Campo& campo) {
    return campo.IsNull() ? QString()
                          : campo.AsDateTime().date().toString(QStringLiteral("dd/MM/yyyy"));
}

// A date editor's text; empty when only the mask's separators are in it.
QString DataDigitada(const QString& texto) {
    // "__/__/____" leaves nothing once blanks and slashes are gone, so it counts as empty. A
    // half-typed "01/02/____" gives "01/02/" and is not empty, so Postar passes it to the date
    // check instead of storing null.
    QString digitos = texto;
    digitos.remove(u'_').remove(u'/');
    return digitos.trimmed().isEmpty() ? QString() : QString(texto).remove(u'_').trimmed();
}

}  // namespace

TGradeDetalheAtestado::TGradeDetalheAtestado(QWidget* pai, DetalheAtestado tipo)
    : QWidget(pai), tipo_(tipo) {
    const bool prisao = tipo == DetalheAtestado::Prisao;
    setObjectName(prisao ? QStringLiteral("GradePrisao") : QStringLiteral("GradeRemicao"));
    tabela_ = prisao ? QStringLiteral("tblProcessoVECAtestadoPrisao")
                     : QStringLiteral("tblProcessoVECAtestadoRemicao");
    chave_ = prisao ? QStringLiteral("intProcessoVECAtestadoPrisaoId")
                    : QStringLiteral("intProcessoVECAtestadoRemicaoId");
    struct Definicao {
        const char* campo;
        const char* titulo;
        char tipo;
        int largura;
    };
    // The letter in tipo steers the rest: 'd' gets a masked date editor, 'n' a number editor and
    // 't' plain text, and Postar converts the typed text by the same letter. The order here is
    // that of the grid, the SELECT and the values bound on writing.
    const QList<Definicao> definicoes =
        prisao ? QList<Definicao>{{"strTipoPrisao", "Tipo de Prisão", 't', 40},
                                  {"dtaPrisao", "Data Prisão", 'd', 12}}
               : QList<Definicao>{{"dtaInicial", "Data Inicial", 'd', 12},
                                  {"dtaFinal", "Data Final", 'd', 12},
                                  {"intAno", "Anos", 'n', 6},
                                  {"intMes", "Meses", 'n', 6},
                                  {"intDia", "Dias", 'n', 6}};

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    btnNovaLinha = BotaoFerramenta(
        this, QStringLiteral("btnNovaLinha"), QStringLiteral("+"),
        prisao ? QStringLiteral("Nova prisão ou soltura") : QStringLiteral("Nova remição"));
    Grade = new TwwDBGrid(this, prisao ? QStringLiteral("dbPrisao") : QStringLiteral("dbRemicao"));
    layout->addWidget(btnNovaLinha, 0, 0, Qt::AlignRight);
    layout->addWidget(Grade, 1, 0);
    layout->setRowStretch(1, 1);

    QStringList selecionadas;
    for (const Definicao& d : definicoes) {
        Coluna c{QString::fromLatin1(d.campo), QString::fromUtf8(d.titulo), d.tipo, nullptr};
        if (d.tipo == 'd') {
            auto* data = new TMaskEdit(this, c.campo);
            data->SetEditMask(QStringLiteral("99/99/9999"));
            data->Tag = 1;
            c.editor = data;
        } else {
            auto* edit = new TwwDBEdit(this, c.campo);
            edit->Tag = 1;
            if (d.tipo == 'n')
                edit->setValidator(new QIntValidator(0, 9999, edit));
            else
                edit->setMaxLength(100);
            c.editor = edit;
        }
        selecionadas << QStringLiteral("%1\t%2\t%3").arg(c.campo).arg(d.largura).arg(c.titulo);
        colunas_.append(c);
    }

    QStringList campos;
    for (const Coluna& c : colunas_) campos << c.campo;
    // The key is renamed intLinhaId, so the other methods read either table in the same way. Only
    // names fixed in this constructor are put into the text; the certificate and district go in as
    // parameters.
    Sql = new TADOQuery(this, prisao ? QStringLiteral("sqlPrisao") : QStringLiteral("sqlRemicao"),
                        Sessao().Conexao,
                        QStringLiteral("select %1 as intLinhaId, %2 from %3"
                                       " where intProcessoVECAtestadoId = :intProcessoVECAtestadoId"
                                       " and intMunicipioComarcaId = :intMunicipioComarcaId"
                                       " order by %1")
                            .arg(chave_, campos.join(QStringLiteral(", ")), tabela_));
    Sql->Tag = 1;
    Grade->SetSelected(selecionadas);
    Grade->SetDataSource(new TDataSource(this, QStringLiteral("ds") + Sql->objectName(), Sql));
    Edicao = new TEdicaoNaGrade(Grade);
    for (const Coluna& c : colunas_) Edicao->Editor(c.campo, c.editor);
    Edicao->Editando = [this] { return editando_; };
    Edicao->TerminarLinha = [this] { Sair(); };
    // When Sair cannot store the row, editando_ stays true and no new row is started, so the typed
    // values are not cleared. The "+" button follows the same rule.
    Edicao->Inserir = [this] {
        Sair();
        if (!editando_) Novo();
    };
    Edicao->Apagar = [this] { Apagar(); };
    Edicao->Cancelar = [this] { Cancelar(); };
    Sql->AfterScroll = [this](TADOQuery&) { CarregarLinhaAtual(); };
    // textEdited comes from the user's typing and not from setText, so loading a row does not mark
    // it as changed; carregando_ guards the same point a second time.
    for (const Coluna& c : colunas_)
        connect(c.editor, &QLineEdit::textEdited, this, [this] {
            if (!carregando_) editando_ = true;
        });
    connect(btnNovaLinha, &QToolButton::clicked, this, [this] {
        Sair();
        if (!editando_) Novo();
        colunas_.first().editor->setFocus();
    });
    // Nothing to add to before the certificate is stored.
    btnNovaLinha->setEnabled(false);
}

TGradeDetalheAtestado::~TGradeDetalheAtestado() {
    // The grid goes with its children after this object: a focus change while
    // it goes must not post into a list already gone.
    Edicao->Editando = nullptr;
    Edicao->TerminarLinha = nullptr;
}

// Gives null for a column that this kind of grid does not have, such as intAno in the one of
// imprisonments.
QLineEdit* TGradeDetalheAtestado::Editor(const QString& coluna) const {
    for (const Coluna& c : colunas_)
        if (c.campo == coluna) return c.editor;
    return nullptr;
}

// With an id of zero or less the query stays closed, the "+" button is off and the editors are
// blank. Otherwise the current row is loaded, or a new one is offered when the certificate has
// none.
void TGradeDetalheAtestado::Abrir(int atestadoId, int comarcaId) {
    atestadoId_ = atestadoId;
    comarcaId_ = comarcaId;
    btnNovaLinha->setEnabled(atestadoId > 0);
    Reabrir();
    if (Sql->Active() && !Sql->IsEmpty())
        CarregarLinhaAtual();
    else
        Novo();
}

void TGradeDetalheAtestado::Reabrir() {
    Sql->Close();
    if (atestadoId_ <= 0) return;
    Sql->ParamByName("intProcessoVECAtestadoId") = atestadoId_;
    Sql->ParamByName("intMunicipioComarcaId") = comarcaId_;
    Sql->Open();
}

// Clears the editors and drops whatever was typed, without asking; callers that must keep the
// input check editando_ first.
void TGradeDetalheAtestado::Novo() {
    carregando_ = true;
    linhaId_ = 0;
    for (const Coluna& c : colunas_) c.editor->clear();
    carregando_ = false;
    editando_ = false;
    Edicao->EditarNovaLinha();
}

void TGradeDetalheAtestado::CarregarLinhaAtual() {
    if (!Sql->Active() || Sql->IsEmpty()) return Novo();
    carregando_ = true;
    linhaId_ = Sql->FieldByName("intLinhaId").AsInteger();
    for (const Coluna& c : colunas_) {
        const Campo campo = Sql->FieldByName(c.campo);
        c.editor->setText(c.tipo == 'd' ? DataExibida(campo) : campo.AsString());
    }
    carregando_ = false;
    editando_ = false;
    // RecNo counts from 1 and the grid's rows from 0, so the first record is edited in row 0.
    Edicao->EditarLinha(Sql->RecNo() - 1);
}

// True means that nothing is left pending: the row was written, or it was new and blank. On false
// (no certificate, a refused date or a failed statement) the editors and editando_ stay as they
// are, so the user can correct and try again.
bool TGradeDetalheAtestado::Postar() {
    if (atestadoId_ <= 0) return false;
    // The values as the statement takes them, each checked first.
    QList<QVariant> valores;
    bool algum = false;
    for (const Coluna& c : colunas_) {
        const QString texto =
            c.tipo == 'd' ? DataDigitada(c.editor->text()) : c.editor->text().trimmed();
        const std::optional<Recusa> recusa =
            c.tipo == 'd' ? atestado_vec::RecusaDataDigitada(c.campo, texto) : std::nullopt;
        if (recusa) {
            MostrarRecusaNaTela(this, *recusa);
            return false;
        }
        // Records whether at least one column has content; this decides below whether a new row is
        // worth storing.
        algum = algum || !texto.isEmpty();
        // An empty text is stored as null, not as 0 or an empty string. This holds for a stored
        // row too: clearing all its columns updates it to nulls and does not delete it.
        if (texto.isEmpty())
            valores << QVariant();
        else if (c.tipo == 'd')
            valores << QVariant(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
        else if (c.tipo == 'n')
            valores << QVariant(texto.toInt());
        else
            valores << QVariant(texto);
    }
    const bool novo = linhaId_ <= 0;
    // A new row left blank is not a row.
    if (novo && !algum) {
        Novo();
        return true;
    }
    // Three parallel lists from the same columns: dtaFinal gives "dtaFinal" and ":dtaFinal" for
    // the insert and "dtaFinal = :dtaFinal" for the update.
    QStringList campos, parametros, atribuicoes;
    for (const Coluna& c : colunas_) {
        campos << c.campo;
        parametros << u':' + c.campo;
        atribuicoes << c.campo + QStringLiteral(" = :") + c.campo;
    }
    // Both statements return the key, so one path learns which row was written. The update also
    // demands the certificate and district; when no row fits, nothing comes back and gravada stays
    // 0.
    Query gravar(Sessao().Conexao,
                 novo ? QStringLiteral("insert into %1 (intProcessoVECAtestadoId,"
                                       " intMunicipioComarcaId, %2) values"
                                       " (:intProcessoVECAtestadoId, :intMunicipioComarcaId, %3)"
                                       " returning %4")
                            .arg(tabela_, campos.join(QStringLiteral(", ")),
                                 parametros.join(QStringLiteral(", ")), chave_)
                      : QStringLiteral("update %1 set %2 where %3 = :intLinhaId"
                                       " and intProcessoVECAtestadoId = :intProcessoVECAtestadoId"
                                       " and intMunicipioComarcaId = :intMunicipioComarcaId"
                                       " returning %3")
                            .arg(tabela_, atribuicoes.join(QStringLiteral(", ")), chave_));
    gravar.ParamByName("intProcessoVECAtestadoId") = atestadoId_;
    gravar.ParamByName("intMunicipioComarcaId") = comarcaId_;
    if (!novo) gravar.ParamByName("intLinhaId") = linhaId_;
    // valores was filled in the order of colunas_, so the same index pairs a column with its
    // value.
    for (int i = 0; i < colunas_.size(); ++i) gravar.ParamByName(colunas_[i].campo) = valores[i];
    int gravada = 0;
    try {
        gravar.Open();
        if (!gravar.Eof()) gravada = gravar.Fields(0).AsInteger();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
        return false;
    }
    // Cleared before the reload, so that a cursor move caused by it finds no pending row to post
    // again.
    editando_ = false;
    Reabrir();
    // The reload loses the position, so the written row is sought by its key; for an insert that
    // is the key just returned. If it is not found, a blank row is offered.
    if (gravada > 0 && Sql->Locate("intLinhaId", gravada))
        CarregarLinhaAtual();
    else
        Novo();
    return true;
}

// Puts back the values the open query holds, without reading the database again; a row not stored
// yet simply becomes blank.
void TGradeDetalheAtestado::Cancelar() {
    if (linhaId_ > 0 && Sql->Active() && Sql->Locate("intLinhaId", linhaId_))
        CarregarLinhaAtual();
    else
        Novo();
}

// Does not report the result of Postar. Callers look at editando_ afterwards: still true means
// that the row could not be stored.
void TGradeDetalheAtestado::Sair() {
    if (editando_) Postar();
}

// While a row has unsaved typing, the command only offers to cancel the changes and deletes
// nothing; a second call is needed to delete the stored row. A new row has no key, so there is
// nothing to delete.
void TGradeDetalheAtestado::Apagar() {
    if (editando_) {
        if (Confirmar(QStringLiteral("Deseja cancelar as alterações?"))) Cancelar();
        return;
    }
    if (linhaId_ <= 0 || !Confirmar(QStringLiteral("Deseja apagar o registro?"))) return;
    try {
        Query apagar(Sessao().Conexao,
                     QStringLiteral("delete from %1 where %2 = :intLinhaId"
                                    " and intProcessoVECAtestadoId = :intProcessoVECAtestadoId"
                                    " and intMunicipioComarcaId = :intMunicipioComarcaId")
                         .arg(tabela_, chave_));
        apagar.ParamByName("intLinhaId") = linhaId_;
        apagar.ParamByName("intProcessoVECAtestadoId") = atestadoId_;
        apagar.ParamByName("intMunicipioComarcaId") = comarcaId_;
        apagar.ExecSQL();
    } catch (const std::exception& erro) {
        MensagemErro(MensagemDaExcecao(erro));
    }
    // Runs after a failure as well, so the grid again shows what the table holds and linhaId_ no
    // longer points to a deleted row.
    Abrir(atestadoId_, comarcaId_);
}
