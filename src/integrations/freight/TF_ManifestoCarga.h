#pragma once

#include "frame/TF_EntryGrid2.h"
#include "platform/Sql.h"
#include "platform/printing/MatrixPrinter.h"

#include <QDate>
#include <QPointer>
#include <QVariant>

class QCheckBox;
class QComboBox;

namespace tulva::platform {
class Connection;
class Query;
} // namespace tulva::platform

namespace tulva::integrations::freight {

class TF_ManifestoCargaDetalhe;

// "Emissão de Manifesto Carga ": the cargo manifests of a company (TULVA_PEC.MANIFESTO_CARGA) by
// situation (Q_Manifesto, the window's MainTable: the bill's number, total, sender and recipient by
// outer joins). Generated manifests in blue, printed in black, cancelled in red. "&Novo", "&Altera"
// and "&Exclui" run the editor on the list's row; "Cancelar" and "Liberar" (back to generated)
// change the current manifest and need the update right, as the register's actions do; "&Imprime"
// prints a generated manifest.
//
// The freight bill register starts a manifest for its current bill without showing the list
// (`NovoDoFrete`): the new manifest takes that bill itself, whatever other company uses its number.
class TF_ManifestoCarga : public frame::TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCarga(QWidget* parent = nullptr);
    ~TF_ManifestoCarga() override;

    platform::Query* Q_Manifesto = nullptr; // MainTable
    platform::Query* Q_Empresa = nullptr;
    QComboBox* cbEmpresa = nullptr;
    QCheckBox* cbGeradas = nullptr;
    QCheckBox* cbImpressos = nullptr;
    QCheckBox* cbCancelados = nullptr;
    QPushButton* B_Cancelar = nullptr;
    QPushButton* B_Liberar = nullptr;
    // The editor while it runs.
    QPointer<TF_ManifestoCargaDetalhe> Detalhe;

    // The company chosen in the list.
    double Empresa() const { return empresa_; }
    void DefineEmpresa(double empresa);
    // Set when the register started the list for one of its bills.
    bool Frete = false;
    // The register's bill a new manifest takes (ID_FRETE_CTRC and NUMERO_CTRC), empty otherwise.
    QVariant IdFreteRegistro;
    QVariant NumeroFreteRegistro;

    // The register's "&Manifesto": the list, not shown, on the register's company, and the editor
    // on a new manifest of the bill given.
    void NovoDoFrete(double empresa, const QVariant& idFrete, const QVariant& numeroCtrc);

    // The list again with the situations checked and the company chosen.
    void Atualizar();
    // The buttons' states for the current manifest.
    void AtualizaEstadoBotoes();

    void B_CancelarClick();
    void B_LiberarClick();
    // "&Imprime": the items of every manifest of the current manifest's bill on RDprint1, the
    // footer with the list company's city; the manifest is marked printed ('I') once the job was
    // printed, never after a failure.
    void ImprimeManifesto();

    // The matrix printer of the manifest (51 x 170, 20 cpi, no preview).
    platform::MatrixPrinter RDprint1;
    // The date the print writes out; the workstation's date while it is not set.
    QDate DataImpressao;

protected:
    void FormShow() override;
    void B_NovoClick() override;
    void B_AlteraClick() override;
    void B_ExcluiClick() override;
    void B_PrintClick() override;

private:
    void AbreEmpresas();
    void Edita(int operacao);
    void MudaSituacao(const QString& sql, platform::Params parametros);
    platform::Connection& banco() const;

    double empresa_ = 0;
};

} // namespace tulva::integrations::freight
