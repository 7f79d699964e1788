#pragma once

#include "frame/TF_Relatorio_Default.h"
#include "platform/printing/RowSource.h"

#include <QVariant>

#include <memory>
#include <vector>

namespace tulva::platform {
class Connection;
}

namespace tulva::fiscal_docs::entry_prints {

class JanelaNotaEntrada;

// "Recibo Materiais" of an entry note, landscape A4: the note, its supplier and entry date, the
// purchase orders it delivered ("O.C.", number "/" year, each followed by "; ", by year and
// number), the users of those orders' approval level who are users of the server ("Autorizante
// Compra", the special level's users for kind "E", the normal level's for "N", by name), the
// buyers of their items ("Executor Compra") and the receiver, each list on as many lines as it
// needs; then the items by material name with the quantity of the note and the quantity checked.
class TF_Relatorio_Recibo_Nota : public frame::TF_Relatorio_Default {
public:
    explicit TF_Relatorio_Recibo_Nota(platform::Connection& banco);

    // Empties the four texts of the header (orders, authorisers, executors, receiver).
    void LimpaTextos();
    // Reads the note's rows and the three texts, in two statements.
    void AbreConsultas(const QVariant& sequencialNotaEntrada);
    void setReceptorCompra(const QString& usuario) { receptor_ = usuario; }

    const QString& ordensCompra() const { return ordens_; }
    const QString& autorizantes() const { return autorizantes_; }
    const QString& executores() const { return executores_; }

private:
    struct ListaCabecalho {
        platform::ReportElement* rotulo = nullptr;
        platform::ReportElement* valor = nullptr;
        const QString* texto = nullptr;
    };
    // Gives each list the lines its text needs and places what follows under them.
    void posicionaCabecalho();

    platform::Connection& banco_;
    platform::ReportBand* bandaCabecalho_ = nullptr;
    platform::ReportFont fonte_;
    std::vector<ListaCabecalho> listas_;
    std::vector<platform::ReportElement*> abaixoDasListas_;
    std::unique_ptr<platform::TableRowSource> itens_;
    QVariantMap cabecalho_;
    QString ordens_, autorizantes_, executores_, receptor_;
};

// How many lines a text takes in that font and width, wrapped at its blanks as the page wraps it.
int LinhasDoTexto(const platform::ReportFont& fonte, const QString& texto, double largura);

// The materials receipt of the window's current note: the user logged on confirms with his
// password (the login dialog, its user locked); then the window's print dialog; on OK the report
// is printed for the note with the confirmed user as receiver and the dialog's copies. A refused
// or cancelled confirmation, or a cancelled print dialog, prints nothing. True when it printed.
bool ImprimeReciboNota(JanelaNotaEntrada& janela);

} // namespace tulva::fiscal_docs::entry_prints
