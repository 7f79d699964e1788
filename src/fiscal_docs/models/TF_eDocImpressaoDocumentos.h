#pragma once

#include "fiscal_docs/models/DocumentosCTe.h"
#include "frame/TF_Print_Form.h"

#include <QHash>
#include <QStringList>

#include <functional>

class QCheckBox;

namespace tulva::fiscal_docs::models {

// "Impressão de Documentos" of the selected CT-e (selection key 16, written by the document
// manager before it creates the dialog): one box per kind of document the CT-e have (contract,
// declaration, freight letter, fuel orders), enabled and ticked by the rows found. "&Visualiza"
// shows, "&Imprime" prints without a dialog on the current printer, one copy: first the
// situation of every CT-e is checked, then the contracts and declarations are produced in one
// office run (each CT-e in key 17, one document per CT-e), then the freight letters and the fuel
// orders through the manager's routines, and "Processo Concluído!".
class TF_eDocImpressaoDocumentos : public frame::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_eDocImpressaoDocumentos(QWidget* parent = nullptr);
    ~TF_eDocImpressaoDocumentos() override;

    QCheckBox* chkContrato = nullptr;
    QCheckBox* chkDeclaracao = nullptr;
    QCheckBox* chkCartaFrete = nullptr;
    QCheckBox* chkAbastecimento = nullptr;

    // The manager's freight-letter and fuel-order prints: true prints directly, false previews.
    std::function<void(bool imprimir)> imprimeCartaFrete;
    std::function<void(bool imprimir)> previewAbastecimentoViagem;

    // The document list read when the dialog was made.
    QList<DocumentoCTe> Documentos;
    // "OPENOFFICE" or "NENHUM", probed once when the dialog was made.
    QString Software;
    // The model documents produced by the current run.
    int cont = 0;
    // The documents the last show left for the user (kept in the private folder after the
    // dialog closes; the next run replaces them).
    QStringList DocOpenOffice;

protected:
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;

private:
    void Executa(bool imprimir);
    void ProduzOffice(const DocumentoCTe& documento, bool imprimir);
    void ProduzRelatorio(const DocumentoCTe& documento, bool imprimir);
    void FechaOffice();
    // A model's row and its data queries, read once a run for all the CT-e it serves.
    std::optional<ModeloDocumento> modeloDe(qint64 idModelo);
    QList<ConsultaModelo> consultasDe(qint64 idModelo);
    QHash<qint64, std::optional<ModeloDocumento>> modelos_;
    QHash<qint64, QList<ConsultaModelo>> consultas_;
};

} // namespace tulva::fiscal_docs::models
