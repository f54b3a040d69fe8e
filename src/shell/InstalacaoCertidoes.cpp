/*
 * Fills the two static hooks of the certificate form: one opens the document form on a
 * certificate, the other joins the emitted texts with CertidoesEmPaginas and previews them.
 * AplicacaoLumora's constructor installs them at start-up, before a certificate form can need
 * them.
 */
#include "shell/InstalacaoCertidoes.h"

#include <QLineEdit>
#include <QToolButton>

#include "distribution/FormCadastrarCertidao.h"
#include "movements/FormCadastrarDocumentoProcesso_0.h"
#include "movements/FormVisualizarImpressao.h"
#include "platform/TextoRico.h"

void InstalarCertidoes() {
    TFormCadastrarCertidao::AbrirDocumento = [](QWidget* dono, int certidao, int modelo,
                                                bool existente) {
        auto form = TFormModelo::Criar<TFormCadastrarDocumentoProcesso_0>(dono);
        form->ModoCertidao = true;
        form->intProcessoId->setText(QString::number(certidao));
        if (modelo > 0) form->intDocumentoModeloId->setText(QString::number(modelo));
        // An existing certificate puts its id in the second document field too; a new one is
        // marked automatic only when a model above zero was given, so a new one with modelo 0 gets
        // neither.
        if (existente)
            form->intProcessoDocumentoId2->setText(QString::number(certidao));
        else if (modelo > 0)
            form->DocumentoAutomatico = true;
        form->exec();
    };
    TFormCadastrarCertidao::MostrarEmissao = [](QWidget* dono, const QStringList& textos) {
        const DocumentoRico junto = CertidoesEmPaginas(textos);
        auto previa = TFormModelo::Criar<TFormVisualizarImpressao>(dono);
        previa->Carregar(junto.Salvar());
        previa->InsereBrasao();
        previa->exec();
    };
}

DocumentoRico CertidoesEmPaginas(const QStringList& textos) {
    DocumentoRico junto;
    for (int i = 0; i < textos.size(); ++i) {
        const DocumentoRico texto = DocumentoRico::Carregar(textos[i]);
        // Later texts add only their body, so three texts give two page breaks and none in front;
        // an empty list returns a default document.
        if (i == 0)
            junto = texto;
        else
            junto.corpoHtml +=
                QStringLiteral("<p style=\"page-break-before: always\"></p>") + texto.corpoHtml;
    }
    return junto;
}
