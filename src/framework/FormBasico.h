#pragma once

#include <QString>
#include <QVariantMap>
#include <functional>

#include "framework/CamposObrigatorios.h"
#include "framework/ConsultaAdo.h"
#include "framework/ControlesDados.h"
#include "framework/FormModelo.h"

class QHBoxLayout;
class QLabel;

// The base of the record-editing screens: New, Save, Print, Find, Delete and
// Query cases on the tool bar, a record navigator and counter, a main query
// whose current row the controls named after its columns show, and the
// save, insert and delete statements whose parameters come from the controls
// named after them.
//
// A descendant builds its controls in AreaCliente, gives SqlPrincipal,
// SqlSalvar, SqlInserir and SqlApagar their SQL, and in its FormCreate
// (after calling this one) sets CampoChave, TabelaChave and CampoLocalizar.
// While a new record is being entered the caption of Apagar reads
// "&Cancelar"; closing the form then, with something typed, asks first.
class TFormBasico : public TFormModelo {
    Q_OBJECT
  public:
    explicit TFormBasico(QWidget* dono = nullptr);

    // Tool bar.
    QToolButton* Inserir;
    QToolButton* Salvar;
    QToolButton* Imprimir;
    QToolButton* Localizar;
    QFrame* ToolButton6;
    QToolButton* Apagar;
    QFrame* ToolButton7;
    QToolButton* Consultar;

    // Title band.
    QLabel* QtdRegistros;
    QLabel* lblEspaco;
    QLabel* lblLocaliza;
    TwwDBEdit* intMunicipioComarcaId;  // hidden; the session's district
    QFrame* ToolBar3;
    QToolButton* ButtonPrimeiro;
    QToolButton* ButtonPaginaAnterior;
    QToolButton* ButtonAnterior;
    QToolButton* ButtonProximo;
    QToolButton* ButtonPaginaProximo;
    QToolButton* ButtonUltimo;

    // Queries on the shared connection.
    TADOQuery* SqlPrincipal;  // Tag 0
    TDataSource* DsSqlPrincipal;
    TADOQuery* SqlSalvar;    // Tag 1
    TADOQuery* SqlInserir;   // Tag 1
    TADOQuery* SqlApagar;    // Tag 1
    TADOQuery* SqlExecutar;  // Tag 1, scratch

    // Set by descendants.
    TwwDBEdit* CampoChave = nullptr;  // empty text: a new record
    QString TabelaChave;              // table whose largest key plus one numbers new records
    QString CampoLocalizar;           // column that Find searches
    bool OperacaoOk = false;          // the last statement run by the form succeeded
    // The fields the form cannot save without, declared by the descendant when it builds them.
    TCamposObrigatorios CamposObrigatorios;

    // Opens the case query dialog for ConsultarClick, with the given form as
    // its owner. Installed by the case-records work that builds the dialog.
    static std::function<void(QWidget* dono)> AbrirConsultaProcessos;

    // Handlers.
    void FormCreate() override;
    virtual void InserirClick();
    virtual void SalvarClick();
    virtual void ApagarClick();
    virtual void SqlPrincipalAfterScroll();
    void FormShow() override;
    void FormClose(TCloseAction& Action) override;
    virtual void ButtonPrimeiroClick();
    virtual void ButtonAnteriorClick();
    virtual void ButtonProximoClick();
    virtual void ButtonUltimoClick();
    virtual void ButtonPaginaAnteriorClick();
    virtual void ButtonPaginaProximoClick();
    void FecharClick() override;
    void FormKeyDown(int& Key, Qt::KeyboardModifiers Shift) override;
    void FormDestroy() override;
    bool EdicaoPendente() const override;
    virtual void LocalizarClick();
    virtual void ConsultarClick();

    // Statements of the form.
    void ExecutarAlteracao();
    void ExecutarInclusao();
    void ExecutarExclusao();

    // Services for descendants.
    int ProximoCodigo(const QString& tabela, const QString& chave, const QString& condicao = {},
                      const QVariantMap& parametros = {});
    bool ValidaData(const QString& texto);
    static QString TextoEntreDelimitadores(const QString& texto, QChar separador);
    // The required fields refused by the last check go back to the required colour.
    void RestaurarCorCampos();

    // The control-name binding, on this form and its main query.
    void CarregarCampos();
    void LimparCampos();
    void AbrirConsultas(bool abrir);
    void PreencherParametros(TADOQuery& consulta);
    static void ConverterValorParametro(
        Parametro& parametro, const QString& texto,
        AtributosParametro atributos = AtributosParametro::Assinado);
    void ExecutarSql(TADOQuery& instrucao);
    static TipoCampo TipoPeloPrefixo(QStringView nome);

  protected:
    // The table whose keys a new record of this form takes as "largest plus
    // one", locked while the record is numbered and written; empty when the
    // key comes from elsewhere.
    virtual QString TabelaNumerada() const { return TabelaChave; }
    // The main query as the binding reads it: the data set of DsSqlPrincipal.
    TADOQuery* ConsultaPrincipal() const;
    QHBoxLayout* LayoutNavegador() const { return layoutNavegador_; }

  private:
    void LigarBotoes();
    void BotoesDeRegistro(bool habilitados);
    void PrepararRecuo();
    bool PrepararAvanco();
    void MoverComControlesDesligados(const std::function<void()>& mover);
    void MoverPor(int linhas);

    QHBoxLayout* layoutNavegador_;
};
