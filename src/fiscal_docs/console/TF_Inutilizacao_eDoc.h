#pragma once

// "Inutilização": declares a range of NF-e (or, in its NFS-e mode, NFS-e) numbers void at the
// tax authority through the console's emission-server client, stores the declaration with its
// protocol once the server confirms it, and lists the ranges already voided. Nothing is stored
// before the confirmation; a refused or failed declaration leaves the entry as typed.

#include "frame/TF_DetailGrid5.h"

class QComboBox;
class QLineEdit;

namespace tulva::platform {
class DBGrid;
class Query;
} // namespace tulva::platform

namespace tulva::fiscal_docs::console {

class ClienteEdoc;

class TF_Inutilizacao_eDoc : public frame::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `cliente` is the console's, configured for `empresa`, the company the ranges belong to.
    TF_Inutilizacao_eDoc(ClienteEdoc& cliente, double empresa, QWidget* parent = nullptr);

    // 1 NFS-e, 0 NF-e; before the dialog is shown.
    void setarTipoInutilizacao(int pnota_servico_eletronica);
    // The confirmation, the validation, the declaration sent and, when confirmed, stored.
    void inutiliza();
    const QString& protocolo() const { return protocolo_; }
    const QString& retorno() const { return retorno_; }

    QLineEdit *edSerie = nullptr, *edFaixaInicial = nullptr, *edFaixaFinal = nullptr, *edMotivo = nullptr;
    QComboBox* cbOperacao = nullptr;
    platform::Query* Q_Historico = nullptr;
    platform::DBGrid* DBGHistorico = nullptr;

protected:
    void FormShow() override;
    void B_GravaClick() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void enviaInutilizacao();
    void atualizaHistorico();
    void limpaEntrada();

    ClienteEdoc& cliente_;
    double empresa_ = 0;
    bool nfse_ = false;
    QString protocolo_, retorno_;
};

} // namespace tulva::fiscal_docs::console
