#pragma once

#include "entry_notes/xml_import/LeituraDocumento.h"
#include "platform/Currency.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::entry_notes::xml_import {

// The payable titles of an imported document as data: what the load's title step and the category
// step's rebuild (geraTitulosAutomaticos) make from the document, the carrier's instalment plan and
// the advances already attached. The engine writes the rows into RxMTitulos.

// A title the document gives. valor is empty when the element holding it is absent (the user types
// it); sequencial is the title's order number in the import.
struct TituloDocumento {
    QString numero;
    QDate vencimento;
    std::optional<platform::Currency> valor;
    int sequencial = 0;
    int aprovado = 0;
};

// A row of the carrier's instalment plan (Q_VerificaTransportadora), in instalment order.
struct ParcelaTransportadora {
    int numero = 0;
    platform::Currency percentual;
    int diasVencimento = 0;
    QString criterio; // criterio_aprovacao_parcelas, "T" when the carrier has none
    int ultimaParcela = 0;
};

// What a generation reads differently (its profile's entries): the service total for an invoice
// without vOrig (the newest form), and a duplicate's or invoice's value required (the oldest).
struct RegrasTitulos {
    bool faturaPeloServico = true;
    bool valorObrigatorio = false;
};

// The load (Carga) or the category step's rebuild (Categoria).
enum class MomentoTitulos { Carga, Categoria };

// The note total the advances are compared with: the document's total text with every "," and "."
// removed and the decimal point put before the last two digits; 0 when that is no number.
platform::Currency totalParaAdiantamentos(const QString& total);

// Whether the document's own titles follow the advances: the note total is 0 or above them.
bool documentoGeraTitulos(platform::Currency totalNota, platform::Currency adiantamentos);

// An advance's value on the note: its open value, capped at the note total.
platform::Currency valorAdiantamento(platform::Currency valorAberto, platform::Currency totalNota);

// A carrier instalment's share: percentual % of base, to the cent, halves away from zero (the
// carriers' own rounding, not the halves-to-even of the other splits).
platform::Currency valorParcela(platform::Currency base, platform::Currency percentual);

// The titles of the document, numbered from 1 at the load and from 0 at the category step.
//  - NF-e: one title per duplicate in document order (nDup, dVenc, vDup).
//  - CT-e with a plan (gera_titulo_frete_auto = 1, `plano` not empty): one per instalment over the
//    document total (less the advances at the load); the last instalment takes the rest when the
//    carrier's criterion is "S" at the load, always at the category step; approved, the first of
//    a plan of more than one, under criterion "S" at the load, always at the category step. An
//    instalment of 0 or less adds no title and takes no number.
//  - CT-e otherwise: the duplicates of its billing, each its own title as an NF-e's; without
//    duplicates the invoice element alone gives one title of vOrig, or, without vOrig, of the
//    service total vTPrest; no invoice element, no title. Number: the note's; due: the emission.
// The advances (at the load) come off the duplicates' or the invoice's values in due-date order,
// each down to 0 at most; a title brought to 0 by them is left out, so the titles add up to the
// note less the advances. A value or date present but unreadable raises the conversion error.
std::vector<TituloDocumento> titulosDocumento(const DocumentoLido& documento, const std::vector<ParcelaTransportadora>& plano,
                                              platform::Currency adiantamentos, MomentoTitulos momento,
                                              const RegrasTitulos& regras = {});

// The link panels a category shows and the flags it sets (configuraGruposCategoria).
struct PaineisCategoria {
    bool ordemCompra = false, boletimOcorrencia = false, regraFinanceira = false, contratoDespesas = false,
         ordemCompraAnimais = false;
    int solicita_boletim_ocorrencia = 0, contrato_despesa = 0, ordem_compra_animais = 0;
};
PaineisCategoria paineisCategoria(int solicitarBoletim, int contratoDespesa, int exigeOrdemAnimais, bool nfe,
                                  bool novaDevolucaoFinanceira);

// Whether automatic entry taxes apply: the switch on and the entry day on or after the start day
// (whole days). An empty entry date (null) lies before any start; without a start day they do not
// apply.
bool impostoEntradaAutomaticoAplica(bool ativo, const QVariant& inicio, const QDate& entrada);

// The hint "* Preencher a Data de Entrada e Categoria ..." is shown while the entry date is empty
// or the category text is no whole number other than 0.
bool faltaPreenchimento(const QString& dataEntrada, const QString& categoria);

// usaNovaDevolucaoFinanceira: the setting INICIO_NOVA_DEV_FINANCEIRA set and the entry date on or
// after it; an empty entry date never is.
bool usaNovaDevolucaoFinanceira(const QVariant& inicio, const QDate& entrada);

} // namespace tulva::entry_notes::xml_import
