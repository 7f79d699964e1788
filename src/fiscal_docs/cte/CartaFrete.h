#pragma once

#include "platform/Connection.h"
#include "platform/printing/Report.h"
#include "platform/printing/RowSource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace tulva::fiscal_docs::cte {

// The answer to the second-copy question of a listed user.
enum class RespostaSegundaVia { Nao, SimRascunho, SimDefinitiva };

// What a reprint does: whether it prints, marks its copies "Sem Valor" and records its prints.
struct DecisaoSegundaVia {
    bool perguntar = false;
    bool imprimir = false;
    bool semValor = false;
    bool registrar = false;
    bool operator==(const DecisaoSegundaVia&) const = default;
};
// A user listed for second copies is asked (the answer given); one not listed prints "Sem Valor"
// at once, unasked and unrecorded.
DecisaoSegundaVia decidirSegundaVia(bool usuarioListado, RespostaSegundaVia resposta);

// The texts a letter's copies carry by its CIOT (empty: none), and whether the header shows.
struct TextosCartaFrete {
    QString memo1, memo2, memo3;   // the warning memos of the three copies
    QString rotuloContrato;        // the contract label (the third copy's heading)
    QString tituloTerceira;        // the third copy's title
    // The header (logos, company data, copy titles): unset keeps the layout's visibility.
    std::optional<bool> cabecalhoVisivel;
    bool rotuloContratoVisivel = true;
};
TextosCartaFrete textosCartaFrete(const QString& ciot, bool retirarCabecalho);

// The freight-letter page report: A4, one detail band holding three copies one above the other
// (the advance, the driver's, the contract), each with the letter number as a Code 128 bar code.
// Before each letter prints, its texts are set from its CIOT and the header-removal rule.
class RelatorioCartaFrete : public platform::Report {
public:
    RelatorioCartaFrete();
    // The three "Sem Valor" labels.
    void mostrarSemValor(bool mostrar);
    // RETIRAR_CABECALHO_CARTA_FRETE of the emitter of the CT-e the selection stands on.
    bool retirarCabecalho = false;

private:
    void antesDaCarta();
};

// The freight letters of the selected CT-e: first prints recorded, second copies by the
// second-copy rule, and the entry notes of the printed letters.
class CartaFrete {
public:
    explicit CartaFrete(platform::Connection& banco);

    // The question of a listed user (the dialog "Reimpressão de Carta frete" unless replaced).
    std::function<RespostaSegundaVia(const QString& numeros)> perguntarSegundaVia;
    // Where a report goes: printed on the default printer without a dialog, or previewed.
    std::function<void(RelatorioCartaFrete&, bool imprimir)> saida;

    // Prints (true) or previews the letters of these CT-e (the selection, in its order).
    void imprimeCartaFrete(const std::vector<qint64>& idsCTe, bool imprimir);
    // The second-copy flow for the letters already printed.
    void reimprimirCartaFrete(bool imprimir);
    // Records one print of a letter (the database user, the server's date and time).
    void registrarEmissaoCartaFrete(qint64 sequencialCartaFrete);
    // The entry notes of the letters printed last: every first print, and each reprinted letter
    // that no entry note carries yet. The Documents run calls it after its printing dialog.
    void geraNotaEntradaCartaFrete();

    RelatorioCartaFrete& relatorio() { return relatorio_; }
    // The letters of the last run (fields as the report reads them).
    const platform::Result* primeiraImpressao() const { return primeira_.get(); }
    const platform::Result* jaImpressas() const { return impressas_.get(); }

private:
    std::unique_ptr<platform::Result> cartas(const std::vector<qint64>& ids);
    void emitir(const platform::Result& cartas, bool imprimir);

    platform::Connection& banco_;
    RelatorioCartaFrete relatorio_;
    std::unique_ptr<platform::Result> primeira_;
    std::unique_ptr<platform::Result> impressas_;
};

// The dialog of the second-copy question, built with platform::FormBuilder.
RespostaSegundaVia PerguntaSegundaVia(const QString& numeros);

} // namespace tulva::fiscal_docs::cte
