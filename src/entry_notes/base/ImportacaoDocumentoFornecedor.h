#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes {

class ListaNotasEntrada;

// One import of a supplier's document (NF-e or CT-e) as the console's commands drive it: the
// document's text loaded for a kind, the fields the caller sets, the category's exit, then shown
// modally (the user maps the items and saves) or saved unattended. entry_notes/xml_import
// implements it over its engine and fills the slot below at the library's start-up; the console
// reaches it only through this.
class ImportacaoDocumentoFornecedor {
public:
    virtual ~ImportacaoDocumentoFornecedor() = default;

    // What the caller sets before the load.
    double CodigoEmpresa = 0;
    QString UfEmpresa, nChaveAcesso, nEspecie;
    double codigo_fornecedor = 0;
    // The Multi CT-e import's account and cost object with their descriptions.
    double MultiCte_CONTA = 0, MultiCte_OBJETO_CUSTO = 0;
    QString MultiCte_DESCR_CONTA_CONTABIL_MC, MultiCte_DESCR_OBJETO_CUSTO_MC;
    // The unattended save's emission and entry day (the Multi CT-e's emission day as its row
    // holds it); left invalid, the document's emission date and the server's day.
    QDate DataEmissao;
    // The console's list the interactive import hands its stored note over to (the list on the
    // note, its close command, the detail opened on it, the form closed); none: no hand-over.
    ListaNotasEntrada* lista = nullptr;

    // The text for the kind ("NFE" or "CTE"): checked and read; a refused text raises
    // platform::Error and loads nothing.
    virtual void carrega(const QByteArray& texto, const QString& especie) = 0;
    // What the load read: the issuer's CNPJ (digits as the document writes them).
    virtual QString CNPJEmitente() const = 0;
    // The entry category typed and its exit run (the unattended import sets it itself).
    virtual void categoriaEntrada(int categoria) = 0;
    // Shown modally; returns when the user closes it.
    virtual void mostraModal() = 0;
    // Saved without a window: the load, the category and its exit, the save; a refusal raises.
    virtual void gravaSemJanela(int categoria) = 0;
};

// What a generation or a Multi CT-e import records while the slot is empty.
inline constexpr const char* kImportacaoIndisponivel = "Importação de XML não disponível nesta versão";

// The slot: an import over that connection, its window (when shown) owned by dono. Empty until
// entry_notes/xml_import fills it.
using FabricaImportacaoDocumento =
    std::function<std::unique_ptr<ImportacaoDocumentoFornecedor>(platform::Connection& banco, QWidget* dono)>;
FabricaImportacaoDocumento& FabricaImportacao();

// The checks every import of a supplier's document makes before its form: the note of the
// company that already holds the key (its refusal text, with its number and entry date; empty
// when none does or the key is blank), and the supplier registered under the issuer's CNPJ (the
// entity's CPF_CNPJ; nullopt when there is none). Both bind their values.
QString NotaJaImportada(platform::Connection& banco, double empresa, const QString& chave);
std::optional<double> FornecedorPorCnpj(platform::Connection& banco, const QString& cnpj);

} // namespace tulva::entry_notes
