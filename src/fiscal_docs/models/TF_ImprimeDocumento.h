#pragma once

#include "frame/TF_Print_Form.h"

#include "platform/printing/Report.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>

#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace tulva::fiscal_docs::models {

// "Impressão de Documentos": the user picks a model by number (edtDocumento, its lookup
// btnDocumento), fills in the editors built from the model's parameter rows in gbParametros, and
// "&Visualiza" shows or "&Imprime" prints the model: a page report, or office documents merged
// with the model's query rows (MotorDocumento.h).
class TF_ImprimeDocumento : public frame::TF_Print_Form5 {
    Q_OBJECT
public:
    explicit TF_ImprimeDocumento(QWidget* parent = nullptr);
    ~TF_ImprimeDocumento() override;

    QLineEdit* edtDocumento = nullptr;
    QPushButton* btnDocumento = nullptr;
    QLabel* lblDocumento = nullptr;
    QGroupBox* gbParametros = nullptr;

    QString NovoDocumento;
    QString AntigoDocumento;
    // The copies of the last office run, left for the user until the next run, a change of model
    // or the window's close.
    QStringList DocOpenOffice;
    // The report of the last report run.
    std::unique_ptr<platform::Report> CurrentReport;

    // Without showing the window: ID into edtDocumento, its leave handling, each named value of
    // Params into the editor of its name (a text as text, a date as date, a list's text split at
    // its line breaks into lines), then the model produced as by "&Visualiza" or "&Imprime".
    void VisualizaDocumentoSemTela(double ID, const QVariantMap& Params, QObject* Sender);
    void ImprimeDocumentoSemTela(double ID, const QVariantMap& Params, QObject* Sender);

    // Leaving the model field: a new number frees the old model's objects, closes the documents,
    // removes the editors and, when not empty, checks the model is one of the user's groups
    // ("Atenção! Documento não localizado. Por favor verifique.", then a silent stop) and builds
    // its editors.
    void edtDocumentoExit();
    // The screen height the editors' window stops growing under; tests set their own.
    int AlturaTela = 0;

protected:
    void B_VisualizaClick(QObject* sender) override;
    void B_ImprimeClick(QObject* sender) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void btnDocumentoClick();
    void CriaParametros(qint64 id);
    void LimpaParametros();
    void FechaOffice();
    void PesquisaParametro(const QString& nome);
    void PesquisaListaValores(const QString& nome);
    void DescricaoParametro(const QString& nome);
    void Produz(QObject* sender);
    void ProduzOffice(const struct ModeloDocumento& modelo, bool imprimir);
    void ProduzRelatorio(const struct ModeloDocumento& modelo, bool imprimir);
    void PreencheParametros(const QVariantMap& params);
    qint64 Modelo() const;
};

} // namespace tulva::fiscal_docs::models
