#include "shell/FormAviso.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/ControlesDados.h"
#include "framework/GeometriaJanela.h"
#include "framework/Sessao.h"
#include "platform/CursorEspera.h"
#include "platform/db/Query.h"
#include "reports/FormFiltroRelatorioPrisaoDecretada.h"

namespace {

// Days after which a prisoner of the office is a notice.
constexpr int kDiasPreso = 30;

// The parties of the office's cases in progress whose latest custody event
// is an arrest older than kDiasPreso days, leaving out cases now at the
// appeal court (sent to sector 305 and not received back): what the
// prisoner report lists with the same choices.
const QString kSqlReuPreso = QStringLiteral(
    "select count(distinct pp.intProcessoParteId) as qtdreupreso"
    "  from tblProcesso p"
    "  join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId"
    "   and r.intMunicipioComarcaId = p.intMunicipioComarcaId"
    "  join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId"
    "   and d.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId"
    "   and h.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "  join tblProcessoParte pp on pp.intProcessoId = p.intProcessoId"
    "   and pp.intMunicipioComarcaId = p.intMunicipioComarcaId and pp.bolParteExcluida = 'N'"
    "  join lateral (select ph.dtaEvento, te.bolPresoSolto"
    "                  from tblProcessoParteHistorico ph"
    "                  join tblTipoEvento te on te.intTipoEventoId = ph.intTipoEventoId"
    "                 where ph.intProcessoParteId = pp.intProcessoParteId"
    "                   and te.bolPresoSolto is not null"
    "                 order by ph.dtaEvento desc, ph.intProcessoParteHistoricoId desc"
    "                 limit 1) ult on ult.bolPresoSolto = 'P'"
    " where p.intMunicipioComarcaId = :intMunicipioComarcaId"
    "   and d.intCartorioId = :intCartorioId"
    "   and h.intProcessoStatusId = 1"
    "   and current_date - ult.dtaEvento::date > :intDiasPreso"
    "   and not exists (select from tblMovimento mr"
    "                    where mr.intMovimentoId = r.intMovimentoRemessaId"
    "                      and mr.intMunicipioComarcaId = r.intMunicipioComarcaId"
    "                      and mr.intSetorDestinoId = 305"
    "                      and mr.dtaMovimento > coalesce("
    "                          (select mc.dtaMovimento from tblMovimento mc"
    "                            where mc.intMovimentoId = r.intMovimentoRecebimentoId"
    "                              and mc.intMunicipioComarcaId = r.intMunicipioComarcaId),"
    "                          '-infinity'))");

}  // namespace

std::function<void(TFormAviso&)> TFormAviso::Exibir = [](TFormAviso& aviso) { aviso.exec(); };

TFormAviso::TFormAviso(QWidget* dono, std::function<void(const QString&)> avisar)
    : QDialog(dono, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                        Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FormAviso"));
    setWindowTitle(QStringLiteral("Informações"));

    grpInformacoes = new QGroupBox(QStringLiteral(" Informações Importantes "), this);
    grpInformacoes->setObjectName(QStringLiteral("grpInformacoes"));
    auto* linhas = new QGridLayout(grpInformacoes);
    pnlReuPreso = new QLabel(
        QStringLiteral(
            "    01 - Réus presos há mais de 30 dias vinculados a processos desta secretaria"),
        grpInformacoes);
    pnlReuPreso->setObjectName(QStringLiteral("pnlReuPreso"));
    imgReuPreso = new QLabel(grpInformacoes);
    imgReuPreso->setObjectName(QStringLiteral("imgReuPreso"));
    imgReuPreso->setPixmap(style()->standardIcon(QStyle::SP_DialogApplyButton).pixmap(16, 16));
    imgReuPreso->setToolTip(QStringLiteral("Nenhuma pendência"));
    lblQtdReuPreso = new QLabel(grpInformacoes);
    lblQtdReuPreso->setObjectName(QStringLiteral("lblQtdReuPreso"));
    btnReu = new QPushButton(QStringLiteral("Imprimir"), grpInformacoes);
    btnReu->setObjectName(QStringLiteral("btnReu"));
    btnReu->setAutoDefault(false);
    connect(btnReu, &QPushButton::clicked, this, [this] { btnReuClick(); });
    linhas->addWidget(pnlReuPreso, 0, 0);
    linhas->addWidget(imgReuPreso, 0, 1);
    linhas->addWidget(lblQtdReuPreso, 0, 2);
    linhas->addWidget(btnReu, 0, 3);

    btnSair = new QPushButton(QStringLiteral("Sair"), this);
    btnSair->setObjectName(QStringLiteral("btnSair"));
    connect(btnSair, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btnSair);
    auto* corpo = new QVBoxLayout(this);
    corpo->addWidget(grpInformacoes);
    corpo->addLayout(botoes);
    resize(620, 140);
    new TGeometriaJanela(this);

    Contar(avisar);
}

void TFormAviso::Contar(const std::function<void(const QString&)>& avisar) {
    TemAviso = false;
    btnReu->hide();
    lblQtdReuPreso->hide();
    imgReuPreso->hide();
    try {
        if (avisar) avisar(QStringLiteral("Por favor, aguarde! Verificando réus presos."));
        Query contagem(Sessao().Conexao, kSqlReuPreso);
        contagem.ParamByName("intMunicipioComarcaId") = Sessao().ComarcaId;
        contagem.ParamByName("intCartorioId") = Sessao().CartorioId;
        contagem.ParamByName("intDiasPreso") = kDiasPreso;
        contagem.CommandTimeout = 60;
        contagem.Open();
        QtdReuPreso = contagem.FieldByName("qtdreupreso").AsInteger();
        TemAviso = QtdReuPreso > 0;
        lblQtdReuPreso->setText(QStringLiteral("(") + QString::number(QtdReuPreso) +
                                QStringLiteral(")"));
        btnReu->setVisible(QtdReuPreso > 0);
        lblQtdReuPreso->setVisible(QtdReuPreso > 0);
        imgReuPreso->setVisible(QtdReuPreso == 0);
    } catch (const std::exception&) {
        // A count that fails ends the counting; what was found stands.
    }
    if (avisar) avisar(QString());
}

void TFormAviso::btnReuClick() {
    CursorEspera ampulheta;
    try {
        TFormFiltroRelatorioPrisaoDecretada filtro(this);
        filtro.MaisDeDiasPreso = kDiasPreso;
        filtro.Mostrar = MostrarRelatorio;
        filtro.FormShow();
        filtro.chkTodosStatus->setChecked(false);
        filtro.IntProcessoStatusId->SetLookupValue(QStringLiteral("1"));
        filtro.chkIncluirRemetidos->setChecked(false);
        filtro.btnImprimirClick();
    } catch (const std::exception&) {
        // A failed print leaves nothing open and says nothing.
    }
}
