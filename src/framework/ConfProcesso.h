#pragma once

#include <QString>
#include <functional>

// The vocabulary of the district's kind of court. One database serves
// first-instance districts and appeal panels; the district configuration's
// court type (1, 2 or 3) chooses the words the whole client uses. The session
// keeps one instance for the whole run; the main window relabels its menus
// whenever the mode is set.
class TConfProcesso {
  public:
    // 0: court type 1; 1: court type 2 (both first-instance vocabulary);
    // 2: court type 3 (appeal panel).
    using TModo = quint8;
    using Evento = std::function<void(TConfProcesso& sender)>;

    TModo Modo() const { return modo_; }
    const QString& Municipio() const { return municipio_; }
    const QString& Sigla() const { return sigla_; }

    bool EhModoComum() const { return modo_ == 0; }
    bool EhTurmaRecursal() const { return modo_ == 2; }

    // Store the texts; nothing is notified.
    void SetMunicipio(const QString& municipio) { municipio_ = municipio; }
    void SetSigla(const QString& sigla) { sigla_ = sigla; }
    // Stores the mode and notifies, also when it did not change.
    void SetModo(TModo modo);
    // OnMudarModo, then the event of the current mode; each only when set.
    void NotificarModo();

    // The terms; minusculas gives them in lower case.
    QString NomePeticao(bool minusculas = false) const;
    QString NomeProcesso(bool minusculas = false) const;
    QString NomeJulgamento(bool minusculas = false) const;
    QString NomeOrgao(bool minusculas = false) const;

    Evento OnMudarModo;
    Evento OnModo0;
    Evento OnModo1;
    Evento OnModo2;

  private:
    QString Termo(const char* comum, const char* turmaRecursal, bool minusculas) const;

    TModo modo_ = 0;
    QString municipio_;
    QString sigla_;
};
