#include "writs/FormExpedirMandadoDestinatarios.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "framework/Construtores.h"
#include "framework/ControlesDados.h"

namespace {

TwwDBLookupCombo* Escolha(QWidget* pai, const char* nome, const char* chave, QStringList colunas) {
    auto* c = new TwwDBLookupCombo(pai, QString::fromLatin1(nome));
    c->LookupField = QString::fromLatin1(chave);
    c->Selected = std::move(colunas);
    c->Tag = 1;
    return c;
}

}  // namespace

TDestinatariosMandado::TDestinatariosMandado(QWidget* p, QWidget* o) {
    auto* grade = new QGridLayout(p);
    intProcessoParteID = Escolha(p, "intProcessoParteID", "intProcessoParteId",
                                 {QStringLiteral("strParte\t40\tParte")});
    btnIncluirParte =
        BotaoTexto(p, QStringLiteral("btnIncluirParte"), QStringLiteral("Incluir &Partes"));
    LinhaRotulada(grade, 0, 0, Rotulo(p, {}, QStringLiteral("Partes do Processo:")),
                  intProcessoParteID);
    grade->addWidget(btnIncluirParte, 0, 2);
    intProcessoTestemunhaId = Escolha(p, "intProcessoTestemunhaId", "intProcessoTestemunhaId",
                                      {QStringLiteral("strTestemunha\t30\tTestemunha"),
                                       QStringLiteral("strEndereco\t30\tEndereço")});
    btnIncluirTestemunha = BotaoTexto(p, QStringLiteral("btnIncluirTestemunha"),
                                      QStringLiteral("Incluir &Testemunha"));
    LinhaRotulada(grade, 1, 0, Rotulo(p, {}, QStringLiteral("Testemunhas do Processo:")),
                  intProcessoTestemunhaId);
    grade->addWidget(btnIncluirTestemunha, 1, 2);
    IntTipoOutraParteId = Escolha(p, "IntTipoOutraParteId", "intTipoOutraParteId",
                                  {QStringLiteral("strTipoOutraParte\t25\tTipo")});
    strOutraParte = new QLineEdit(p);
    strOutraParte->setObjectName(QStringLiteral("strOutraParte"));
    btnIncluirOutraParte =
        BotaoTexto(p, QStringLiteral("btnIncluirOutraParte"), QStringLiteral("Incluir &Outro "));
    auto* outra = new QHBoxLayout();
    outra->addWidget(IntTipoOutraParteId);
    outra->addWidget(strOutraParte, 1);
    grade->addWidget(Rotulo(p, {}, QStringLiteral("Outro Destinatário:  ")), 2, 0);
    grade->addLayout(outra, 2, 1);
    grade->addWidget(btnIncluirOutraParte, 2, 2);
    btnExcluirParte = BotaoFerramenta(p, QStringLiteral("btnExcluirParte"), QStringLiteral("X"),
                                      QStringLiteral("Apagar parte/testemunha"));
    grade->addWidget(btnExcluirParte, 3, 2, Qt::AlignRight);
    dbgMandadoParte = new TwwDBGrid(p, QStringLiteral("dbgMandadoParte"));
    grade->addWidget(dbgMandadoParte, 4, 0, 1, 3);
    grade->addWidget(
        Rotulo(p, {},
               QStringLiteral("Pressione Ctrl + Del para remover a parte / testemunha do "
                              "expediente")),
        5, 0, 1, 3);
    grade->setColumnStretch(1, 1);
    grade->setRowStretch(4, 1);

    auto* oficial = new QGridLayout(o);
    intOficialJusticaId = Escolha(o, "intOficialJusticaId", "intOficialJusticaId",
                                  {QStringLiteral("strOficialJustica\t40\tOficial Justiça")});
    btnInserirOficial =
        BotaoTexto(o, QStringLiteral("btnInserirOficial"), QStringLiteral("Incluir &Oficial"));
    LinhaRotulada(oficial, 0, 0, Rotulo(o, {}, QStringLiteral("Oficial de Justiça:")),
                  intOficialJusticaId);
    oficial->addWidget(btnInserirOficial, 0, 2);
    dbgMandadoOficial = new TwwDBGrid(o, QStringLiteral("dbgMandadoOficial"));
    oficial->addWidget(dbgMandadoOficial, 1, 0, 1, 3);
    oficial->setColumnStretch(1, 1);
    oficial->setRowStretch(1, 1);

    for (QWidget* c : std::initializer_list<QWidget*>{
             intProcessoParteID, btnIncluirParte, intProcessoTestemunhaId, btnIncluirTestemunha,
             IntTipoOutraParteId, strOutraParte, btnIncluirOutraParte, btnExcluirParte,
             intOficialJusticaId, btnInserirOficial})
        c->setEnabled(false);
}

void TDestinatariosMandado::Limpar() {
    for (TwwDBLookupCombo* c :
         {intProcessoParteID, intProcessoTestemunhaId, IntTipoOutraParteId, intOficialJusticaId})
        c->SetLookupValue({});
    strOutraParte->clear();
}
