#pragma once

// The purchase orders an entry note delivers: the supplier's CNPJ family and the eligible orders
// as SQL fragments (every value bound), the statements of the order link and its item picker, and
// the rules over what they read (the index factor, the header totals the linked orders give, the
// emission-date check).

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::entry_notes {

// The supplier family of a CNPJ bound as :cgc_familia: the suppliers of that CGC, those sharing
// the head office (CGC_MATRIZ) of a supplier with that CGC, that head office itself, and those
// whose head office is that CGC. `coluna` is the supplier-code column the fragment restricts
// (a program name, never a value): "<coluna> IN (...)".
QString SqlFamiliaFornecedor(const QString& coluna);

// The family's CNPJ for a note: its head office's CGC when it has one (blanks ignored), else the
// supplier's own CGC.
QVariant ParametroFamilia(const QVariant& cgcMatriz, const QVariant& cgcFornecedor);

// An order `o` (TULVA_MAT.ORDEM_COMPRA) eligible for a note: sent, approved, not closed by hand, of
// the note's company (:codigo_empresa), of the family (:cgc_familia), with an approved item still
// to receive, and tied to no entry note that is not closed. The picker's lookup and its typed-
// number check use this one predicate, so a typed number is accepted only when the lookup would
// offer it.
QString SqlOrdemElegivel();

// The picker's lookup: one row per eligible order, in the columns and captions the user sees
// (values as numbers to the cent, which the dialog shows in the Brazilian form; converted by the
// index at the note's emission :data_emissao). The result column is 2 ("Documento").
QString SqlPesquisaOrdensPendentes();

// The typed number's check (:numero_ordem, trimmed on both sides): the eligible order of that
// document number with its year, number, date, process and value; no row when it is not eligible.
QString SqlOrdemDigitada();

// The link row's own check: the order of the typed number (:numero_ordem, both sides trimmed) in
// the family (:cgc_familia), whatever its company, with its commitment and payment terms (the
// condition its supplier quoted in its purchase process, else its own payment forms, 40
// characters).
QString SqlOrdemDaLinha();

// Whether the note (:sequencial_nota_entrada) already has a stored order link.
QString SqlNotaTemOrdem();

// The header totals of the note's linked orders (:sequencial_nota_entrada) in one statement:
// desconto (the orders' discounts, counted only where the company's parameter
// CONSIDERA_DESC_OC_NE is 1), valor_ipi, acrescimo, valor_total (goods, the items of materials
// that are not services) and valor_servico (the items of service materials).
QString SqlTotaisOrdensNota();

// The index factor of an order's value: the index's value on the day, where 0 or none counts as 1
// (a day without a quotation leaves the value unconverted).
double FatorIndice(const QVariant& valorIndice);

// What the linked orders give the header: products, services and IPI always; the discount and
// the accessory expenses only when their sum is positive on a note with products, or whenever
// the note has services (then even a sum of 0 overwrites them).
struct SomasOrdensNota {
    double desconto = 0, ipi = 0, acrescimo = 0, produtos = 0, servico = 0;
};
struct TotaisOrdensNota {
    double totalProdutos = 0, valorServico = 0, valorIpi = 0;
    std::optional<double> descontos, despesasAcessorias;
};
TotaisOrdensNota DecideTotaisOrdens(const SomasOrdensNota& s);

// The emission check of a link: with the category's VALIDAR_EMISSAO_ORDEM_COMPRA on, an order
// issued after the note (by day) is refused with both dates; otherwise nothing.
std::optional<QString> ChecaEmissaoOrdem(bool validarEmissao, const QDate& emissaoNota, const QDate& emissaoOrdem);

// The messages of the order links.
extern const QString kMsgVariasOrdensCompra;     // the single-order parameter's refusal
extern const QString kMsgOrdemInexistente;       // the link row's order not found in the family
extern const QString kMsgOrdemNaoCadastrada;     // the picker's typed number not eligible
extern const QString kMsgOrdemInvalida;          // the picker saved without an order
extern const QString kMsgItensLancados;          // the question before adding to a note with items

} // namespace tulva::entry_notes
