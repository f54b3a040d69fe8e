// The README's road, walked as its newcomer walks it: each step under the
// login the README names, from the menu path it writes, into the fields its
// labels name, with the keys it says. The case goes from the petition to
// its write-off; no step is done by the administrator or by SQL, which only
// reads back what the screens did. When the README and the screens part,
// the step that parted fails by its caption.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>

#include "costs/Boletos.h"
#include "framework/AmbienteFormularios.h"
#include "framework/ControlesDados.h"
#include "intake/AbaPeticaoCustas.h"
#include "intake/AbaPeticaoDistribuicao.h"
#include "intake/FormCadastrarPeticaoInicial.h"
#include "intake/FormResultadoDistribuicao.h"
#include "intake/PartesPeticao.h"
#include "movements/FormArquivarProcesso.h"
#include "movements/FormBaixarProcesso.h"
#include "movements/FormCadastrarAudiencia.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormDocumentoArvoreModeloNovo.h"
#include "movements/FormEnviarProcesso.h"
#include "movements/FormMovimentarProcessoCNJ.h"
#include "movements/FormReceberProcesso.h"
#include "movements/FormReceberProcessosConclusos.h"
#include "movements/FormSubstituir.h"
#include "movements/FrmCadastrarSentenca.h"
#include "records/FormEscolherProcessoNovo2.h"
#include "support/CaminhoTela.h"
#include "support/ProgramaTeste.h"

namespace {

// Chooses, in a look-up list, the row shown as `texto`, as a click on it does.
void EscolherTexto(QWidget* campo, const QString& texto) {
    // A null `campo` casts to null too, so a label that was not found ends here with "nenhum
    // campo". The ASSERT leaves only this function: the calling step goes on with the list unset.
    auto* lista = qobject_cast<TwwDBLookupCombo*>(campo);
    ASSERT_NE(lista, nullptr) << "não é uma lista: "
                              << (campo ? campo->metaObject()->className() : "nenhum campo");
    // The click takes the focus first: what the field left does on leaving runs.
    QApplication::setActiveWindow(lista->window());
    lista->setFocus(Qt::MouseFocusReason);
    // The pending events are delivered before the search, so the row is looked up in the list as
    // it stands once the field left has done its work.
    QApplication::processEvents();
    // findText matches the whole text, case included, and answers -1 for none; row 0 is a good
    // answer, hence the test against 0 and not for a true value.
    const int linha = lista->findText(texto);
    ASSERT_GE(linha, 0) << "a lista não tem \"" << texto.toStdString() << "\"";
    lista->setCurrentIndex(linha);
    // Qt sends activated when the user picks a row, not when code sets the index, so it is emitted
    // by hand; without it the screen's handlers of a choice would not run.
    emit lista->activated(linha);
    QApplication::processEvents();
}

// The group box titled `titulo` on `raiz`.
QGroupBox* Grupo(QWidget* raiz, const QString& titulo) {
    // Groups on hidden pages are passed over, for the same title may stand on more than one page;
    // of those showing, the first with the title wins.
    for (QGroupBox* grupo : raiz->findChildren<QGroupBox*>())
        if (grupo->isVisibleTo(raiz) && TextoLido(grupo->title()) == titulo) return grupo;
    // This failure does not stop the test, so the null goes back to the caller, which has to check
    // it before use.
    ADD_FAILURE() << "grupo \"" << titulo.toStdString() << "\" ausente";
    return nullptr;
}

// A row of a screen's list made current, as the clerk's click on it does.
bool PosicionarProcesso(TADOQuery& lista, int processo) {
    // The answer is the cursor's place as much as the bool: on true the query stays on the case's
    // row, on false it has run to the end.
    for (lista.First(); !lista.Eof(); lista.Next())
        if (lista.FieldByName("intprocessoid").AsInteger() == processo) return true;
    return false;
}

// Double-clicks the case's row of a screen's list.
void DuploClique(TwwDBGrid* grade, TADOQuery& lista, int processo) {
    QStringList ids;
    // This pass gathers the ids for the failure text and leaves the cursor at the end;
    // PosicionarProcesso begins again from the first row.
    for (lista.First(); !lista.Eof(); lista.Next())
        ids << lista.FieldByName("intprocessoid").AsString();
    ASSERT_TRUE(PosicionarProcesso(lista, processo))
        << "o processo " << processo << " não está na lista: " << ids.join(u',').toStdString();
    // The signal is sent straight to its handlers, with no mouse event. It must follow the
    // positioning above, since the row of the case was chosen on the query and not by a point in
    // the grid.
    emit grade->doubleClicked(grade->currentIndex());
}

// The lookup list laid out in a group box.
TwwDBLookupCombo* ListaDoGrupo(QWidget* raiz, const QString& titulo) {
    // A missing group has already failed the test in Grupo; the null passed on then stops
    // EscolherTexto at its cast.
    QGroupBox* grupo = Grupo(raiz, titulo);
    return grupo ? grupo->findChild<TwwDBLookupCombo*>() : nullptr;
}

// One method per step, each relying on the state the step before left in the case. A window's
// script is handed to NaJanela before the menu or button that opens the window, and runs while
// that action is under way; this is why locals captured by reference can be read once AcionarMenu
// has returned. An ASSERT inside a script leaves that script alone, not the method around it.
class CaminhoDoDia : public ProgramaTeste {
  protected:
    // Empty until Peticao has read it from the result. The later screens look it up in their judge
    // lists by this exact text, so Peticao has to run first.
    QString juiz;  // the case's judge, as the distribution result names him

    // Joining all the texts lets one comparison check both the wording and the number of messages:
    // a second, unexpected box would add " | " and its text, and the equality would fail.
    QString Registradas() const { return mensagens.Textos().join(QStringLiteral(" | ")); }

    // README "A first petition by hand", steps 1 to 4. Answers the new case.
    int Peticao() {
        using P = TFormCadastrarPeticaoInicial;
        // Stays 0 when a failed ASSERT cuts the script short before the result window, and the
        // test stops on that instead of going on with no case.
        int processo = 0;
        NaJanela<P>([&](P* peticao) {
            // Labels are searched for within the current page. After each "Avançar (F9)" the
            // pointer is taken again, or the search would go on in the page just left.
            QWidget* aba = peticao->PagPeticaoInicial->currentWidget();
            ASSERT_EQ(
                peticao->PagPeticaoInicial->tabText(peticao->PagPeticaoInicial->currentIndex()),
                QStringLiteral("Informações Gerais"));
            // 1. The author, the defendant and the lawyer from the registers.
            for (const auto& [titulo, cpf] :
                 {std::pair{QStringLiteral("Autor"), QStringLiteral("529.982.247-25")},
                  std::pair{QStringLiteral("Réu"), QStringLiteral("111.444.777-35")}}) {
                QGroupBox* grupo = Grupo(aba, titulo);
                ASSERT_NE(grupo, nullptr);
                // The kind of document is chosen before its number is typed, and "..." then looks
                // the number up. The names checked after the loop show that both people were
                // found.
                Clicar(grupo, QStringLiteral("CPF"));
                Digitar(grupo->findChild<TMaskEdit*>(), cpf);
                Clicar(grupo, QStringLiteral("..."));
            }
            EXPECT_FALSE(peticao->Geral->Partes->strParteAtiva->text().isEmpty())
                << Registradas().toStdString();
            EXPECT_FALSE(peticao->Geral->Partes->strPartePassiva->text().isEmpty())
                << Registradas().toStdString();
            QGroupBox* advogado = Grupo(aba, QStringLiteral("Advogado"));
            ASSERT_NE(advogado, nullptr);
            Digitar(CampoRotulado(advogado, QStringLiteral("OAB:")), QStringLiteral("12345"));
            // Nothing in this script picks the state: the screen has to show SV by itself before
            // the lawyer is looked up.
            EXPECT_EQ(peticao->Geral->Partes->intUFId->currentText(), QStringLiteral("SV"));
            Clicar(advogado, QStringLiteral("..."));
            EXPECT_FALSE(peticao->Geral->Partes->intAdvogadoAutorId->text().isEmpty())
                << Registradas().toStdString();
            EscolherTexto(CampoRotulado(aba, QStringLiteral("Termo Processo:")),
                          QStringLiteral("Vila Quiraz"));
            // The last argument, true, follows the text with Tab, so the field is left and what it
            // does on leaving has run before the next step.
            Digitar(CampoRotulado(aba, QStringLiteral("Valor da Ação:")),
                    QStringLiteral("1.000,00"), true);
            CapturarJanela(peticao);
            Clicar(aba, QStringLiteral("Avançar (F9)"));
            // The page moves on when the screen accepts what was filled in. A refusal leaves it
            // where it was, and the script stops here with the messages shown, since the labels
            // sought next are on the other page.
            ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaClassificacao)
                << Registradas().toStdString();

            // 2. Civil competence, ordinary procedure found by its code.
            aba = peticao->PagPeticaoInicial->currentWidget();
            Digitar(CampoRotulado(aba, QStringLiteral("Código:")), QStringLiteral("1"), true);
            // The description is filled from the code when the field is left, so an empty one
            // means that the code was not recognised or the Tab did not take effect.
            EXPECT_FALSE(peticao->Classificacao->strCompetencia->currentText().isEmpty())
                << "\"Descrição:\" vazia depois do código e Tab";
            QGroupBox* pesquisa = Grupo(aba, QStringLiteral("Pesquisa de Classe CNJ"));
            ASSERT_NE(pesquisa, nullptr);
            // The search is set to go by code before the value is typed. No row of the results is
            // picked, here or for the subject below: reaching the costs page is what shows that
            // both searches gave the screen what it needs.
            Clicar(pesquisa, QStringLiteral("Código"));
            Digitar(peticao->Classificacao->strValor, QStringLiteral("7"));
            Clicar(pesquisa, QStringLiteral("Pesquisar"));
            QGroupBox* assunto = Grupo(aba, QStringLiteral("Pesquisa de Assunto"));
            ASSERT_NE(assunto, nullptr);
            Digitar(assunto->findChild<QLineEdit*>(), QStringLiteral("Erro Médico"));
            Clicar(assunto, QStringLiteral("Pesquisar"));
            CapturarJanela(peticao);
            Clicar(aba, QStringLiteral("Avançar (F9)"));
            ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaCustas)
                << Registradas().toStdString();

            // 3. The demonstration slip.
            aba = peticao->PagPeticaoInicial->currentWidget();
            Digitar(CampoRotulado(aba, QStringLiteral("Número Boleto:")),
                    QStringLiteral("21010000001-0"), true);
            CapturarJanela(peticao);
            Clicar(aba, QStringLiteral("Avançar (F9)"));
            ASSERT_EQ(peticao->PagPeticaoInicial->currentIndex(), P::AbaDistribuicao)
                << Registradas().toStdString();

            // 4. By draw; the result names the new case.
            aba = peticao->PagPeticaoInicial->currentWidget();
            Digitar(CampoRotulado(aba, QStringLiteral("Tipo Distribuição:")), QStringLiteral("1"));
            // Set up before F3 is pressed below, because the result window opens during that key
            // press and has to find its script waiting.
            AoAbrirModal<TFormResultadoDistribuicao>([&](TFormResultadoDistribuicao* tela) {
                // The field comes back as a plain widget, so its content is read through the
                // "text" property, whatever its class. A text that is not a number turns into 0,
                // which the test refuses.
                processo = CampoRotulado(tela, QStringLiteral("Número Antigo:"))
                               ->property("text")
                               .toString()
                               .toInt();
                juiz = CampoRotulado(tela, QStringLiteral("Juiz:"))->property("text").toString();
                // The later steps are written for this court: Enviar picks its office by name and
                // the clerk logs on to that same office. A draw that fell on another court would
                // break them, so it is noticed here.
                EXPECT_EQ(CampoRotulado(tela, QStringLiteral("Vara:"))->property("text").toString(),
                          QStringLiteral("1ª Vara Cível"));
                CapturarJanela(tela);
                // The result is closed from its own script, which lets the key press that opened
                // it finish; the petition is closed in the same way after F3.
                tela->Fechar->click();
            });
            CapturarJanela(peticao);
            Teclar(Qt::Key_F3);
            peticao->Fechar->click();
        });
        // The whole script above runs inside this call, so `processo` and `juiz` have their values
        // only after it.
        EXPECT_TRUE(AcionarMenu(
            *principal,
            QStringLiteral("Pré Distribuição → Petição Inicial → Receber Petição Inicial")));
        return processo;
    }

    // The case chooser of a case-bound screen: "Nº Antigo (F2)", the
    // number, Enter; `tela` runs on the screen it opens, which the chooser
    // follows once more and is then closed.
    template <typename Tela>
    void NoProcesso(const QString& menu, int processo, std::function<void(Tela*)> tela) {
        // Becomes true when the screen itself opens. If the chooser turns the number down, the
        // screen's script does not run and would check nothing; this flag makes that a failure,
        // with the menu and the messages.
        bool aberta = false;
        NaJanela<TFormEscolherProcessoNovo2>([&](TFormEscolherProcessoNovo2* escolha) {
            // The scripts are nested in the order the windows come: the chooser's sets up the
            // screen's before Enter opens it, and the screen's sets up the one that closes the
            // returning chooser before doing its own work.
            NaJanela<Tela>([&](Tela* form) {
                aberta = true;
                NaJanela<TFormEscolherProcessoNovo2>(
                    [](TFormEscolherProcessoNovo2* denovo) { denovo->FecharClick(); });
                tela(form);
            });
            Clicar(escolha, QStringLiteral("Nº Antigo (F2)"));
            Digitar(escolha->edtNumeroAntigo, QString::number(processo));
            // Enter goes to the number's field, and it is this key that opens the screen, so the
            // number has to be complete by now.
            Tecla(escolha->edtNumeroAntigo, Qt::Key_Return);
        });
        EXPECT_TRUE(AcionarMenu(*principal, menu));
        EXPECT_TRUE(aberta) << menu.toStdString() << ": " << Registradas().toStdString();
    }

    // 5. The distribution desk sends the case to the office the result named.
    void Enviar(int processo) {
        NaJanela<TFormEnviarProcesso>([&](TFormEnviarProcesso* form) {
            // This is the office of the court that Peticao checked, and the one the clerk logs on
            // to in order to receive the case; the three texts have to stay in step.
            EscolherTexto(ListaDoGrupo(form, QStringLiteral("Setor de Destino")),
                          QStringLiteral("Cartório do 1º Ofício - 1ª Vara Cível"));
            DuploClique(form->dbgAEnviar, *form->SqlAenviar, processo);
            // Messages from filling in the form are dropped, so that the comparison below sees
            // what saving shows and nothing earlier.
            mensagens.Limpar();
            // The answer is queued before the click because the question comes up while "Salvar"
            // is still running.
            mensagens.Responder(Resposta::Nao);  // no protocol printed
            CapturarJanela(form);
            Clicar(form, QStringLiteral("Salvar"));
            EXPECT_EQ(Registradas().toStdString(),
                      "Deseja imprimir o protocolo do(s) Processo(s) Enviado(s)?");
        });
        EXPECT_TRUE(
            AcionarMenu(*principal, QStringLiteral("Distribuição → Processo → Enviar Processo")));
    }

    // 6. The office's clerk receives it.
    void Receber(int processo) {
        NaJanela<TFormReceberProcesso>([&](TFormReceberProcesso* form) {
            DuploClique(form->dbgAReceber, *form->SqlAReceber, processo);
            mensagens.Limpar();
            CapturarJanela(form);
            Clicar(form, QStringLiteral("Salvar"));
            // The count is part of the check: had the double-click taken no case, or more than
            // this one, the text would differ.
            EXPECT_EQ(Registradas().toStdString(), "1 processo recebido.");
        });
        EXPECT_TRUE(
            AcionarMenu(*principal, QStringLiteral("Secretaria → Processo → Receber Processo")));
    }

    // A movement recorded on the movement form: "Novo", the type's code and
    // Tab, then `preencher` for the type's fields, the text, "Salvar" and No
    // to the receipt.
    void Movimento(TFormMovimentarProcessoCNJ* form, const QString& tipo,
                   const std::function<void()>& preencher, const QString& texto) {
        Clicar(form, QStringLiteral("Novo"));
        Digitar(CampoRotulado(form->tabCadastroMovimento, QStringLiteral("Tipo:")), tipo, true);
        // Runs after the Tab on the type, when the fields that belong to that type can be filled.
        // An empty function is allowed, for a type that needs no more than the text.
        if (preencher) preencher();
        QGroupBox* descricao =
            Grupo(form->tabCadastroMovimento, QStringLiteral("Descrição do Movimento"));
        ASSERT_NE(descricao, nullptr) << Registradas().toStdString();
        Digitar(descricao->findChild<TMemo*>(), texto);
        mensagens.Limpar();
        CapturarJanela(form);
        Clicar(form, QStringLiteral("Salvar"));
        // The first message alone is compared, since the question about the receipt may follow it.
        // value(0) gives an empty text when there was no message, so that case fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(mensagens.Textos().value(0).toStdString(), "Processos movimentados com sucesso.")
            << tipo.toStdString() << ": " << Registradas().toStdString();
    }

    // 9. The judge's office receives the conclusion.
    void ReceberConclusao(int processo) {
        NaJanela<TFormReceberProcessosConclusos>([&](TFormReceberProcessosConclusos* form) {
            // The office is chosen before "Pesquisar" because the search fills the list from which
            // the case is then double-clicked.
            EscolherTexto(CampoRotulado(form, QStringLiteral("Secretaria")),
                          QStringLiteral("Cartório do 1º Ofício"));
            Clicar(form, QStringLiteral("Pesquisar"));
            DuploClique(form->gbMovimentacoes, *form->SqlPrincipal, processo);
            mensagens.Limpar();
            mensagens.Responder(Resposta::Sim);  // "Receber os processos abaixo selecionados?"
            CapturarJanela(form);
            Clicar(form, QStringLiteral("Salvar"));
            // The question comes before this text, so the last message is compared and not the
            // joined ones.
            EXPECT_EQ(mensagens.Ultima().toStdString(), "Processo(s) recebido(s)!")
                << Registradas().toStdString();
        });
        EXPECT_TRUE(AcionarMenu(
            *principal, QStringLiteral("Magistrado → Processo → Receber Processos Conclusos")));
    }

    // 10. The judge decides, with the decision's document written from the
    // district's generic order.
    void Julgar(int processo) {
        NoProcesso<TfrmCadastrarSentenca>(
            QStringLiteral("Magistrado → Cadastrar Julgamento"), processo,
            [&](TfrmCadastrarSentenca* form) {
                Clicar(form, QStringLiteral("Novo"));
                QWidget* aba = form->pgcSentenca->currentWidget();
                // Today's date stands in "Data Prolatação:".
                EXPECT_EQ(CampoRotulado(aba, QStringLiteral("Data Prolatação:"))
                              ->property("text")
                              .toString(),
                          QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
                EscolherTexto(CampoRotulado(aba, QStringLiteral("Juiz:")), juiz);
                // The type's code is followed by Tab, as on the movement form, so the field is
                // left before the document is begun.
                Digitar(CampoRotulado(aba, QStringLiteral("Tipo Movimento:")),
                        QStringLiteral("220"), true);
                // Three windows open one inside the other, and each script is set up before its
                // click: "Cadastrar Documento" opens the document, "Modelos" the tree of models,
                // and "Escolher" the window that asks for the text to put into the model. They
                // close in the reverse order, and the judgment goes on when the click on
                // "Cadastrar Documento" returns.
                NaJanela<TFormCadastrarDocumentoProcesso_0>(
                    [&](TFormCadastrarDocumentoProcesso_0* d) {
                        NaJanela<TFormDocumentoArvoreModeloNovo>(
                            [&](TFormDocumentoArvoreModeloNovo* m) {
                                // The path runs from the root of the tree to the leaf, and each
                                // name has to match; with a missing model the script stops before
                                // it would select a null node.
                                TDocNode* modelo = m->ArvoreModelos()->NoPorCaminho(
                                    {QStringLiteral("Modelos Genéricos"),
                                     QStringLiteral("Gabinete"), QStringLiteral("DESPACHOS"),
                                     QStringLiteral("DESPACHO GENERICO")});
                                ASSERT_NE(modelo, nullptr);
                                m->ArvoreModelos()->Selecionar(modelo);
                                // Selecting the node in the tree is followed by the form's own
                                // handling of the selection, called directly, before "Escolher"
                                // acts on it.
                                m->SelecionarNo();
                                NaJanela<TFormSubstituir>([](TFormSubstituir* v) {
                                    Digitar(v->Memo, QStringLiteral("intimar as partes"));
                                    Clicar(v, QStringLiteral("Substituir"));
                                });
                                Clicar(m, QStringLiteral("Escolher"));
                            });
                        Clicar(d, QStringLiteral("Modelos"));
                        // The title is typed after the model has been chosen and its text
                        // replaced, so it goes into the document as the model left it.
                        Digitar(CampoRotulado(d, QStringLiteral("Título")),
                                QStringLiteral("SENTENÇA"));
                        mensagens.Limpar();
                        CapturarJanela(d);
                        Clicar(d, QStringLiteral("Salvar"));
                        EXPECT_EQ(mensagens.Ultima().toStdString(), "Documento salvo!")
                            << Registradas().toStdString();
                        // Saving leaves the document's window open; until it is closed, control
                        // does not come back to the judgment's script.
                        d->close();
                    });
                Clicar(aba, QStringLiteral("Cadastrar Documento"));
                Digitar(CampoRotulado(aba, QStringLiteral("Descritiva:")),
                        QStringLiteral("Julgo improcedente o pedido."));
                mensagens.Limpar();
                mensagens.Responder(Resposta::Nao);  // no articles for it
                CapturarJanela(form);
                Clicar(form, QStringLiteral("Salvar"));
                // Only the beginning is compared, because the question about the articles is
                // joined after this text with " | ".
                EXPECT_TRUE(
                    Registradas().startsWith(QStringLiteral("Sentença cadastrada com sucesso.")))
                    << Registradas().toStdString();
            });
    }

    // 12. A hearing of the case, a week ahead.
    void Audiencia(int processo) {
        NoProcesso<TFormCadastrarAudiencia>(
            QStringLiteral("Secretaria → Audiência → Cadastrar Audiência"), processo,
            [&](TFormCadastrarAudiencia* form) {
                Clicar(form, QStringLiteral("Novo"));
                QWidget* aba = form->pgcAudiencia->currentWidget();
                EscolherTexto(CampoRotulado(aba, QStringLiteral("Juiz:")), juiz);
                EscolherTexto(CampoRotulado(aba, QStringLiteral("Tipo da Audiência:")),
                              QStringLiteral("Conciliação"));
                // Date and time are typed as bare digits, day, month, year, hour and minute: run
                // on 28 March 2030, the text is "040420301400", which is 4 April at 14:00. addDays
                // carries the week over the end of a month or year.
                Digitar(CampoRotulado(aba, QStringLiteral("Data/Hora Designada:")),
                        QDate::currentDate().addDays(7).toString(QStringLiteral("ddMMyyyy")) +
                            QStringLiteral("1400"));
                Digitar(CampoRotulado(aba, QStringLiteral("Local:")), QStringLiteral("SALA 1"));
                mensagens.Limpar();
                // The question comes up during "Salvar", so its answer has to be waiting; the
                // success text is then the last message.
                mensagens.Responder(Resposta::Sim);  // "Deseja salvar o registro?"
                CapturarJanela(form);
                Clicar(form, QStringLiteral("Salvar"));
                EXPECT_EQ(mensagens.Ultima().toStdString(), "Operação feita com sucesso")
                    << Registradas().toStdString();
            });
    }

    // 13. Archived, provisionally.
    void Arquivar(int processo) {
        NoProcesso<TFormArquivarProcesso>(
            QStringLiteral("Secretaria → Alteração de Status do Processo → Arquivar Processo"),
            processo, [&](TFormArquivarProcesso* form) {
                EscolherTexto(CampoRotulado(form, QStringLiteral("Juiz")), juiz);
                // The kind of archiving is picked explicitly, so the step does not depend on which
                // option the screen starts with.
                Clicar(form, QStringLiteral("Provisório"));
                Digitar(CampoRotulado(form, QStringLiteral("Justificativa")),
                        QStringLiteral("Aguardando o prazo das partes."));
                mensagens.Limpar();
                mensagens.Responder(Resposta::Sim);  // "Deseja Arquivar este Processo ?"
                CapturarJanela(form);
                Clicar(form, QStringLiteral("Salvar"));
                EXPECT_EQ(mensagens.Ultima().toStdString(), "Operação feita com sucesso")
                    << Registradas().toStdString();
            });
    }

    // 14. Written off by the distribution desk.
    void Baixar(int processo) {
        NoProcesso<TFormBaixarProcesso>(
            QStringLiteral("Distribuição → Alteração de Status do Processo → Baixar Processo"),
            processo, [&](TFormBaixarProcesso* form) {
                // The distribution desk also has to name the judge of the case, by the text kept
                // since the draw.
                EscolherTexto(CampoRotulado(form, QStringLiteral("Juiz")), juiz);
                Digitar(CampoRotulado(form, QStringLiteral("Justificativa")),
                        QStringLiteral("Sentença transitada em julgado."));
                mensagens.Limpar();
                mensagens.Responder(Resposta::Sim);  // "Deseja Baixar Processo ?"
                CapturarJanela(form);
                Clicar(form, QStringLiteral("Salvar"));
                EXPECT_EQ(mensagens.Ultima().toStdString(), "Operação feita com sucesso")
                    << Registradas().toStdString();
            });
    }
};

// A single test for the whole road, because the steps cannot stand alone: each finds the case
// where the one before left it. Three logins take turns, and each change of user comes before the
// steps whose menus belong to that user.
TEST_F(CaminhoDoDia, DaPeticaoABaixa) {
    // Entrar reports its failures by ASSERT, which would end Entrar alone; the wrapper ends this
    // test too, so no step runs without a session.
    ASSERT_NO_FATAL_FAILURE(Entrar(QStringLiteral("distribuidor")));
    int processo = Peticao();
    // Without a number there is no case to look for on the later screens, so the road ends here
    // with the messages the petition gave.
    ASSERT_GT(processo, 0) << Registradas().toStdString();
    Enviar(processo);

    // The second argument names the sector the clerk works in. It has to be the office to which
    // Enviar sent the case, or the case would not be in the list to receive.
    ASSERT_NO_FATAL_FAILURE(
        Entrar(QStringLiteral("escrivao"),
               QStringLiteral("Cartório - Cartório do 1º Ofício - 1ª Vara Cível")));
    Receber(processo);
    // 7. An ordinary act of the office, then 8. the conclusion to the judge.
    NoProcesso<TFormMovimentarProcessoCNJ>(
        QStringLiteral("Secretaria → Movimentação de Processo"), processo,
        [&](TFormMovimentarProcessoCNJ* form) {
            // Both movements are recorded in one opening of the form, each starting with its own
            // "Novo". The act comes first and the conclusion last, and the query at the end checks
            // this order as "11383,51".
            Movimento(
                form, QStringLiteral("11383"),
                [&] {
                    EscolherTexto(
                        CampoRotulado(form->tabCadastroMovimento, QStringLiteral("Sec.:")),
                        QStringLiteral("Ernesto Lobato Siqueira"));
                },
                QStringLiteral("Intimem-se as partes."));
            Movimento(
                form, QStringLiteral("51"),
                [&] {
                    EscolherTexto(
                        CampoRotulado(form->tabCadastroMovimento, QStringLiteral("Tipo Conclusão")),
                        QStringLiteral("Decisão"));
                    // The conclusion is addressed to the judge the draw gave, the same name that
                    // Julgar later picks.
                    EscolherTexto(
                        CampoRotulado(form->tabCadastroMovimento, QStringLiteral("Juiz(a)")), juiz);
                },
                QStringLiteral("Conclusos para decisão."));
        });
    ASSERT_NO_FATAL_FAILURE(Entrar(QStringLiteral("juiz")));
    // Receiving comes before judging: the conclusion recorded by the office is first taken in by
    // the judge's side, and the decision is then made on it.
    ReceberConclusao(processo);
    Julgar(processo);

    ASSERT_NO_FATAL_FAILURE(
        Entrar(QStringLiteral("escrivao"),
               QStringLiteral("Cartório - Cartório do 1º Ofício - 1ª Vara Cível")));
    // 11. The decision comes back to the office.
    NoProcesso<TFormMovimentarProcessoCNJ>(
        QStringLiteral("Secretaria → Movimentação de Processo"), processo,
        [&](TFormMovimentarProcessoCNJ* form) {
            mensagens.Limpar();
            mensagens.Responder(Resposta::Sim);  // "Receber processo devolvido para secretaria?"
            CapturarJanela(form);
            Clicar(form, QStringLiteral("Rec. Conc."));
            // Both texts are compared whole, the question and the confirmation, so any further
            // message would fail the step.
            EXPECT_EQ(Registradas().toStdString(),
                      "Receber processo devolvido para secretaria? | Processo recebido!");
        });
    Audiencia(processo);
    Arquivar(processo);

    // The write-off is in the menu of the distribution desk, so the user who began the road logs
    // on again to end it.
    ASSERT_NO_FATAL_FAILURE(Entrar(QStringLiteral("distribuidor")));
    Baixar(processo);

    // What the road left in the case: after the office received it, the act, the
    // conclusion, the judgment, the hearing, the archive and the write-off; the
    // conclusion finished, the case written off.
    EXPECT_EQ(Valor(QStringLiteral("select string_agg(intTipoMovimentoCNJId::text, ',' order by "
                                   "intMovimentoId) from tblMovimento where intProcessoId = %1 "
                                   "and intMovimentoId > (select max(intMovimentoId) from "
                                   "tblMovimento where intProcessoId = %1 and "
                                   "intTipoMovimentoCNJId = 132)")
                        .arg(processo))
                  .toString()
                  .toStdString(),
              "11383,51,220,970,245,22");
    // The two values are read as one text: "S" for the finished conclusion, then "/", then the
    // status of the case, 7 after the write-off. In SQL a null on either side makes the whole text
    // null, so a missing status fails the comparison too. The subquery matches the district as
    // well as the case number, to take the status of this very case.
    EXPECT_EQ(
        Valor(QStringLiteral("select bolFinalizado || '/' || (select intProcessoStatusId from "
                             "viewProcesso v where v.intProcessoId = c.intProcessoId and "
                             "v.intMunicipioComarcaId = c.intMunicipioComarcaId) from "
                             "tblProtocoloProcessoConcluso c where c.intProcessoId = %1")
                  .arg(processo))
            .toString()
            .toStdString(),
        "S/7");
}

}  // namespace
