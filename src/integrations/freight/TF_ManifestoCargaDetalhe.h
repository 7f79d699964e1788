#pragma once

#include "frame/TF_DetailGrid2.h"

#include <QVariant>

namespace tulva::platform {
class Connection;
class DBDateEdit;
class DBEdit;
class DBGrid;
class DataSource;
class Query;
class UpdateSql;
} // namespace tulva::platform

namespace tulva::integrations::freight {

class TF_ManifestoCarga;

// "Manifesto Carga Detalhe": one cargo manifest of the list (on the list's Q_Manifesto) with the
// outgoing notes it carries (Q_Itens: the note's number, the value it had when added, its client).
//
// A new manifest gets its key, the next number over the manifests of every company (none for
// the first ever) and the workstation's date; started from the register it names the register's
// bill. The bill is the manifest's own while its number stays; a number typed is looked up among
// the bills of the manifest's company. The add-notes button (F8) saves the manifest and adds the
// bill's notes (FRETE_CTRC.NOTAS_MANIFESTO, notes of the bill's company) that it does not hold yet,
// each with the note's total, in one statement.
class TF_ManifestoCargaDetalhe : public frame::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_ManifestoCargaDetalhe(TF_ManifestoCarga* lista);
    ~TF_ManifestoCargaDetalhe() override;

    TF_ManifestoCarga* Lista() const { return lista_; }

    platform::DBEdit* edtNumeroManifesto = nullptr;
    platform::DBDateEdit* edtDataEmissao = nullptr;
    platform::DBEdit* edtObservacao = nullptr;
    platform::DBEdit* edtFrete = nullptr;
    QPushButton* btnFrete = nullptr;
    QPushButton* btnNotas = nullptr;
    QPushButton* btnExcluiItem = nullptr;
    platform::DBGrid* grdItens = nullptr;
    platform::Query* Q_Itens = nullptr;
    platform::DataSource* DS_Itens = nullptr;
    platform::UpdateSql* UPD_Itens = nullptr;

    // Leaving "Frete CTRC": the manifest's bill for the number in the field (0 when none).
    void FreteExit();
    // The freight-bill lookup (F3 in the field, or its button).
    void PesquisaFrete();
    // The add-notes button and F8.
    void NotasClick();
    // "&Exclui" of the items: the current item deleted.
    void ExcluiItemClick();

protected:
    void FormShow() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct FreteManifesto {
        QVariant id;      // ID_FRETE_CTRC, Null when no bill has the number
        QVariant empresa; // the bill's company
        QString notas;    // its NOTAS_MANIFESTO
    };
    // The bill of the number in the field: the manifest's own bill while it has that number, else
    // the bill of that number in the manifest's company.
    FreteManifesto LocalizaFrete();
    void AbreItens();
    QVariant valor(const char* campo) const;
    void define(const char* campo, const QVariant& v);
    bool editando() const;
    platform::Connection& banco() const;

    TF_ManifestoCarga* lista_;
};

} // namespace tulva::integrations::freight
