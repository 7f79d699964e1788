#pragma once

#include "frame/TF_EntryGrid2.h"
#include "integrations/freight/RegrasFrete.h"
#include "platform/Exports.h"
#include "platform/printing/MatrixPrinter.h"

#include <QDate>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QDateEdit;

namespace tulva::platform {
class Connection;
class Query;
} // namespace tulva::platform

namespace tulva::integrations::freight {

class TF_Fretes_CTRC_Detalhe;

// "Conhecimento de Transportes Rodoviário de Cargas": the register of a company's road freight
// bills (TULVA_PEC.FRETE_CTRC) of a period, by situation (Q_Fretes, the window's MainTable, several
// bills chosen at once in Grid; pending bills in blue, printed in black, cancelled in red, as the
// three situation boxes show). "&Novo" and "&Altera" run the bill editor on the list's row;
// "&Exclui" deletes the chosen pending bills; "&Cancelar", "&Liberar" (back to pending) and the
// release button (for electronic issue, or back for change) act on the chosen bills through the
// package TULVA_PEC.PKG_FRETE_CTRC, each bill committed on its own.
//
// Printing ("&Imprime") generates the chosen bills' documents through the title step
// (`VerificaTitulo`, `GeraNotaTitulos`) and marks them printed, then prints them with the
// routine configured in imprime_ctrc or on the built-in pre-printed form (`RDprint1`);
// "&Visualiza" previews them and changes nothing. "&Manifesto" starts a cargo manifest of the
// current bill in the manifest editor; "&Imprime Manifesto" previews its manifests' report.
class TF_Fretes_CTRC : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Fretes_CTRC(QWidget* parent = nullptr);
    ~TF_Fretes_CTRC() override;

    // The register of one romaneio, before it is shown: the list of the romaneio's bills (those
    // whose outgoing note is of it) of the company and period given, in every situation; the
    // company and the period are kept when it shows.
    void AbrePorRomaneio(double romaneio, double empresa, const QDate& inicial, const QDate& final);
    bool AbertoPorRomaneio() const { return porRomaneio_; }

    platform::Query* Q_Fretes = nullptr; // MainTable
    platform::Query* Q_Parametros = nullptr;
    platform::Query* Q_Empresa = nullptr;
    QComboBox* cbEmpresa = nullptr;
    QDateEdit* edDataInicial = nullptr;
    QDateEdit* edDataFinal = nullptr;
    QCheckBox* cbPendentes = nullptr;
    QCheckBox* cbImpressos = nullptr;
    QCheckBox* cbCancelados = nullptr;
    QPushButton* B_Visualiza = nullptr;
    QPushButton* B_Cancelar = nullptr;
    QPushButton* B_Liberar = nullptr;
    QPushButton* B_LiberaEmissao = nullptr;
    QPushButton* B_Manifesto = nullptr;
    QPushButton* B_ImprimeManifesto = nullptr;

    // The company chosen, its freight parameters and the mode they give.
    double Empresa() const { return empresa_; }
    const ParametrosFrete& Parametros() const { return parametros_; }
    ModoCTe Modo() const { return ModoDoCTe(parametros_); }
    // The editor while it runs.
    QPointer<TF_Fretes_CTRC_Detalhe> Detalhe;

    // The list again with the situations checked, the company and the period shown.
    void FiltrarTipo();
    // The company's parameters read again (the release button shown with CT-e in use).
    void LeParametros();
    // The buttons' states for the current bill.
    void AtualizaEstadoBotoes();
    // The ID_FRETE_CTRC of the chosen bills, in the list's order.
    QList<double> FretesSelecionados() const;

    // The title data of one print or release (reset before each print or preview).
    DadosTitulo TitulosFrete;
    // The matrix printer of the built-in layout.
    platform::MatrixPrinter RDprint1;
    // Where a configured print routine is looked up: the library's own exports.
    platform::ExportTable TabelaRotinas;

    // The facts of the title step for the current bill.
    FatosTitulo FatosDoFrete(double idFrete);
    // The title step on the current bill for the chosen ones: a choice holding a bill whose
    // affiliate or outside-payer freight differs from the current one's is refused naming it;
    // the dialog when the facts need it, and its refusals. False: stop, nothing written.
    bool VerificaTitulo(const QList<double>& fretes, FatosTitulo& fatos);
    // GERA_NOTA for each bill, committed bill by bill; in print mode each is also marked 'I'.
    void GeraNotaTitulos(const QList<double>& fretes, const FatosTitulo& fatos, bool impressao);
    // "&Imprime" (impressao) and "&Visualiza".
    void ImprimeFretes(bool impressao);
    // The built-in layout of the chosen bills on RDprint1, one page each.
    void ImprimeLeiaute(const QList<double>& fretes);

    void B_CancelarClick();
    void B_LiberarClick();
    void B_LiberaEmissaoClick();
    // "&Manifesto": a new cargo manifest of the current bill.
    void B_ManifestoClick();
    // "&Imprime Manifesto": the conference report of the current bill's manifests, previewed on
    // RDprintManifesto without its print button; its manifests not cancelled are then marked
    // printed, never after a failure.
    void B_ImprimeManifestoClick();
    // The matrix printer of the conference report (the manifest's geometry, in the preview).
    platform::MatrixPrinter RDprintManifesto;
    // The date the conference report writes out; the workstation's date while it is not set.
    QDate DataImpressaoManifesto;
    void ExcluirFretes();

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override { ExcluirFretes(); }
    void B_PrintClick() override { ImprimeFretes(true); }

private:
    void AbreEmpresas();
    void Edita(bool novo);
    void LiberaEmissao();
    void LiberaAlteracao();
    // The list read again, on the bill it stood on when it is still listed.
    void Reabre(const QVariant& id);
    void MostraEmpresa();
    platform::Connection& banco() const;

    double empresa_ = 0;
    bool porRomaneio_ = false;
    double romaneio_ = 0;
    ParametrosFrete parametros_;
};

} // namespace tulva::integrations::freight
