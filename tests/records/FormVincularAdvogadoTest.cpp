// The link of lawyers to the parties selected in the case registration hub,
// driven as a clerk drives it: what the search lists, which capacities a
// person offers, who gets a row on Save, what the petition proposes, and
// that a save either links every party or none.

#include <gtest/gtest.h>

#include <QApplication>
#include <QToolButton>

#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "platform/db/Query.h"
#include "records/FormCadastrarAdvogado.h"
#include "records/FormVincularAdvogado.h"

namespace {

// Vila Quiraz's demonstration cases: 124 has its plaintiff (3, already with
// lawyer 1) and its defendant (4, with nobody); 127's petition named lawyer
// 3, and neither its plaintiff (9) nor its defendant (10) has anyone.
constexpr int kPessoaDupla = 6;  // lawyer and government attorney

const QString kFalhaGravacao = QStringLiteral("Houve um erro ao executar a ação.");

class FormVincularAdvogadoTest : public AmbienteFormularios {
  protected:
    void SetUp() override {
        AmbienteFormularios::SetUp();
        if (HasFatalFailure()) return;
        EntrarComo(kEscrivao);
    }

    FormCriado<TFormVincularAdvogado> Abrir(int processo, const QList<int>& partes) {
        auto form = TFormModelo::Criar<TFormVincularAdvogado>();
        form->IdProcesso = QString::number(processo);
        form->DefinirPartes(partes);
        form->show();
        QApplication::setActiveWindow(form.get());
        form->intAdvogadoId->hidePopup();
        return form;
    }

    // Searches as the clerk types and picks the person from the result.
    static void Escolher(TFormVincularAdvogado& form, const QString& nome, int advogado) {
        form.strOAB->clear();
        form.strAdvogado->setText(nome);
        form.btnPesquisarClick();
        form.intAdvogadoId->hidePopup();
        form.intAdvogadoId->SetLookupValue(QString::number(advogado));
        form.intAdvogadoIdCloseUp();
    }

    static QStringList Itens(const TwwDBLookupCombo* lista) {
        QStringList itens;
        for (int i = 0; i < lista->count(); ++i) itens << lista->itemText(i);
        return itens;
    }

    static QStringList Chaves(const TwwDBLookupCombo* lista, const QString& coluna) {
        QStringList chaves;
        const TabelaLookup& tabela = lista->Linhas();
        const int c = tabela.Colunas.indexOf(coluna.toLower());
        for (const QStringList& linha : tabela.Linhas) chaves << linha.value(c);
        return chaves;
    }

    // The capacities of a party's links to a person, in key order.
    QString Tipos(int parte, int advogado) {
        return Valor(QStringLiteral("select coalesce(string_agg(intTipoAdvogadoId::text, ',' "
                                    "order by intProcessoParteAdvogadoId), '') "
                                    "from tblProcessoParteAdvogado where intProcessoParteId = %1 "
                                    "and intAdvogadoId = %2")
                         .arg(parte)
                         .arg(advogado))
            .toString();
    }
};

TEST_F(FormVincularAdvogadoTest, SoAParteAindaSemAPessoaGanhaLinhaEOutroProcessoNenhuma) {
    sessao->Conexao.Executar(
        QStringLiteral("insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId, "
                       "intTipoAdvogadoId) values (3, 6, 2)"));
    // Party 1 belongs to case 123: selected by mistake, it is neither listed nor linked.
    auto form = Abrir(124, {3, 4, 1});
    EXPECT_EQ(form->SqlPartesProcesso->RecordCount(), 2);
    Escolher(*form, QStringLiteral("renata"), kPessoaDupla);
    form->intTipoAdvogadoId->SetLookupValue(QStringLiteral("1"));
    form->SalvarClick();

    EXPECT_EQ(Tipos(3, kPessoaDupla), QStringLiteral("2"));  // keeps its old capacity
    EXPECT_EQ(Tipos(4, kPessoaDupla), QStringLiteral("1"));
    EXPECT_EQ(Tipos(1, kPessoaDupla), QString());
    EXPECT_TRUE(form->Pronto);
    // Ready for the next link: the search is closed, the capacity kept.
    EXPECT_EQ(form->intAdvogadoId->count(), 0);
    EXPECT_FALSE(form->intAdvogadoId->isEnabled());
    EXPECT_EQ(form->intTipoAdvogadoId->LookupValue(), QStringLiteral("1"));
    // The current party (COMERCIAL QUIRAZ) shows both of its people.
    EXPECT_EQ(form->SqlAdvogadoVinculado->RecordCount(), 2);
}

TEST_F(FormVincularAdvogadoTest, TiposQueCadaPessoaOferece) {
    const struct {
        const char* nome;
        int advogado;
        QStringList itens;
        const char* escolhido;  // preselected key; empty: none
    } casos[] = {
        {"renata", kPessoaDupla, {QStringLiteral("Advogado"), QStringLiteral("Procurador")}, ""},
        {"paulo henrique", 4, {QStringLiteral("Defensor")}, "3"},
        {"marcelo", 5, {QStringLiteral("Promotor")}, "4"},
        {"ricardo moura", 7, {QStringLiteral("Procurador")}, "2"},
    };
    auto form = Abrir(124, {4});
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // A capacity chosen for the person before never carries over.
        form->intTipoAdvogadoId->SetLookupValue(QStringLiteral("1"));
        Escolher(*form, QString::fromUtf8(c.nome), c.advogado);
        EXPECT_EQ(Itens(form->intTipoAdvogadoId), c.itens);
        EXPECT_EQ(form->intTipoAdvogadoId->currentIndex() >= 0
                      ? form->intTipoAdvogadoId->LookupValue()
                      : QString(),
                  QString::fromUtf8(c.escolhido));
    }
    // The search lists each person's capacities as one text.
    Escolher(*form, QStringLiteral("renata"), kPessoaDupla);
    EXPECT_EQ(form->intAdvogadoId->ValorDaColuna(QStringLiteral("strTipoAdvogado")),
              QStringLiteral("Advogado e Procurador"));
}

TEST_F(FormVincularAdvogadoTest, PesquisaPorOABOuNome) {
    const struct {
        const char* oab;
        const char* nome;
        QStringList ids;  // in name order; empty: "nothing found"
    } casos[] = {
        {"45678", "", {QStringLiteral("6")}},
        {"", "luciana", {QStringLiteral("2")}},
        // Either condition lists a person.
        {"45678", "luciana", {QStringLiteral("2"), QStringLiteral("6")}},
        {"4567", "beatriz", {QStringLiteral("3"), QStringLiteral("6")}},
        {"", "' or '1' = '1", {}},
        {"99999", "ninguém", {}},
    };
    auto form = Abrir(124, {4});
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.oab) + "|" + c.nome);
        mensagens.Limpar();
        form->strOAB->setText(QString::fromUtf8(c.oab));
        form->strAdvogado->setText(QString::fromUtf8(c.nome));
        form->LocalizarClick();
        form->intAdvogadoId->hidePopup();
        EXPECT_EQ(Chaves(form->intAdvogadoId, QStringLiteral("intAdvogadoId")), c.ids);
        EXPECT_EQ(form->intAdvogadoId->isEnabled(), !c.ids.isEmpty());
        EXPECT_EQ(form->intTipoAdvogadoId->isEnabled(), !c.ids.isEmpty());
        if (c.ids.isEmpty())
            EXPECT_EQ(mensagens.Ultima(),
                      QStringLiteral("Nenhum advogado foi encontrado, com o Número da OAB ou o "
                                     "Nome do Advogado informados. Favor informar outros "
                                     "parâmetros para localizar advogados."));
        else
            EXPECT_TRUE(mensagens.registros.isEmpty());
    }
    form->strOAB->clear();
    form->strAdvogado->clear();
    form->LocalizarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Favor informar o Nome do Advogado ou o Número da OAB"));
    EXPECT_EQ(form->intAdvogadoId->count(), 0);
}

TEST_F(FormVincularAdvogadoTest, AdvogadoDaPeticaoPropostoSoAoAutorSemNinguem) {
    auto form = Abrir(127, {9, 10});
    // The plaintiff comes first and has nobody: the petition's lawyer is proposed.
    ASSERT_EQ(form->SqlPartesProcesso->FieldByName("intProcessoParteId").AsInteger(), 9);
    EXPECT_TRUE(mensagens.Textos().contains(QStringLiteral(
        "O advogado BEATRIZ SOUZA CAMPOS foi carregado, automaticamente, do cadastro da petição "
        "inicial. Para selecionar outro advogado, faça uma pesquisa.")));
    EXPECT_EQ(Chaves(form->intAdvogadoId, QStringLiteral("intAdvogadoId")),
              QStringList{QStringLiteral("3")});
    EXPECT_TRUE(form->intAdvogadoId->isEnabled());

    // The defendant's side: the result is cleared and the choice closed.
    form->SqlPartesProcesso->Next();
    EXPECT_EQ(form->intAdvogadoId->count(), 0);
    EXPECT_FALSE(form->intAdvogadoId->isEnabled());
    EXPECT_FALSE(form->intTipoAdvogadoId->isEnabled());

    // Linked, the plaintiff is offered nothing any more.
    form->SqlPartesProcesso->First();
    form->intAdvogadoId->hidePopup();
    form->intAdvogadoId->SetLookupValue(QStringLiteral("3"));
    form->intAdvogadoIdCloseUp();
    EXPECT_EQ(form->intTipoAdvogadoId->LookupValue(), QStringLiteral("1"));
    form->SalvarClick();
    EXPECT_EQ(Tipos(9, 3), QStringLiteral("1"));
    EXPECT_EQ(Tipos(10, 3), QStringLiteral("1"));
    mensagens.Limpar();
    form->SqlPartesProcesso->First();
    EXPECT_TRUE(mensagens.registros.isEmpty());
    EXPECT_EQ(form->intAdvogadoId->count(), 0);
}

TEST_F(FormVincularAdvogadoTest, SalvarRecusadoPerguntaAoSairDoTipo) {
    auto form = Abrir(124, {4});
    // Leaving the capacity with nothing refused asks nothing.
    form->intTipoAdvogadoIdExit();
    EXPECT_TRUE(mensagens.registros.isEmpty());

    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(),
              QStringLiteral("Favor escolher o Advogado a ser vinculado à(s) parte(s) "
                             "selecionada(s)."));
    Escolher(*form, QStringLiteral("renata"), kPessoaDupla);
    form->SalvarClick();
    EXPECT_EQ(mensagens.Ultima(), QStringLiteral("Favor escolher o tipo de advogado."));
    EXPECT_FALSE(form->Pronto);
    EXPECT_EQ(Tipos(4, kPessoaDupla), QString());

    form->intTipoAdvogadoId->SetLookupValue(QStringLiteral("2"));
    mensagens.Limpar();
    mensagens.Responder(Resposta::Sim);  // "Deseja Salvar ?"
    mensagens.Responder(Resposta::Sim);  // another link
    form->intTipoAdvogadoIdExit();
    EXPECT_EQ(mensagens.Textos(),
              (QStringList{QStringLiteral("Deseja Salvar ?"),
                           QStringLiteral("Deseja vincular outro Advogado às partes "
                                          "selecionadas ?")}));
    EXPECT_EQ(Tipos(4, kPessoaDupla), QStringLiteral("2"));
    EXPECT_TRUE(form->Pronto);
    EXPECT_TRUE(form->isVisible());

    // Refused again and answered No to the save: nothing is written.
    Escolher(*form, QStringLiteral("luciana"), 2);
    form->intTipoAdvogadoId->SetLookupValue({});
    form->SalvarClick();
    mensagens.Limpar();
    form->intTipoAdvogadoIdExit();
    EXPECT_EQ(mensagens.Textos(), QStringList{QStringLiteral("Deseja Salvar ?")});
    EXPECT_EQ(Tipos(4, 2), QString());
}

TEST_F(FormVincularAdvogadoTest, FalhaNoMeioNaoDeixaNenhumaParteVinculada) {
    // The second party's insert fails after the first one went in.
    ExecutarAdmin(QStringLiteral(
        "create function fnFalhaTeste() returns trigger language plpgsql as $$ begin "
        "if new.intProcessoParteId = 4 then raise exception 'Falha simulada na gravação'; end if; "
        "return new; end $$;\n"
        "create trigger trgFalhaTeste before insert on tblProcessoParteAdvogado "
        "for each row execute function fnFalhaTeste()"));
    auto form = Abrir(124, {3, 4});
    Escolher(*form, QStringLiteral("renata"), kPessoaDupla);
    form->intTipoAdvogadoId->SetLookupValue(QStringLiteral("1"));
    form->SalvarClick();
    EXPECT_TRUE(mensagens.Ultima().startsWith(kFalhaGravacao)) << mensagens.Ultima().toStdString();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from tblProcessoParteAdvogado "
                                    "where intAdvogadoId = 6")),
              0);
    EXPECT_FALSE(form->Pronto);
    // The person stays chosen, to try again.
    EXPECT_EQ(form->intAdvogadoId->LookupValue(), QStringLiteral("6"));
}

TEST_F(FormVincularAdvogadoTest, BotaoAdvogadosPesquisaOQueORegistroMostra) {
    auto form = Abrir(124, {4});
    AoAbrirModal<TFormCadastrarAdvogado>([](TFormCadastrarAdvogado* cadastro) {
        cadastro->strAdvogado->setText(QStringLiteral("LUCIANA PRADO REIS"));
        cadastro->strOAB->setText(QStringLiteral("23456"));
        cadastro->reject();
    });
    form->ToolButton1->click();
    form->intAdvogadoId->hidePopup();
    EXPECT_EQ(form->strAdvogado->text(), QStringLiteral("LUCIANA PRADO REIS"));
    EXPECT_EQ(form->strOAB->text(), QStringLiteral("23456"));
    EXPECT_EQ(Chaves(form->intAdvogadoId, QStringLiteral("intAdvogadoId")),
              QStringList{QStringLiteral("2")});
}

}  // namespace
