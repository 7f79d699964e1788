#pragma once

#include "frame/BeneficioIcms.h"

#include "manual_notes/CalculoItemNotaAvulsa.h"

namespace tulva::platform {
class Connection;
}

namespace tulva::manual_notes {

// What the item window reads of the note's parties and company for its computations.

// `Q_Entidade`: the ICMS indicator of the note's customer (a code above 0), else of its supplier:
// 9 for a non-contributor or a foreign party, 2 for an exempt firm or person (registration
// "ISENTO" or none), 1 otherwise; a party that is neither firm nor person 9. No party: 9.
EntidadeIcms LeEntidadeIcms(platform::Connection& banco, const QVariant& cliente, const QVariant& fornecedor);

// CarregaDeducoesPisCofins: the company's four flags and the ICMS group item's five (of the
// group of the products sharing the item's product's material, for the customer's region and the
// note's category; the first row), each 0 when Null or absent.
void CarregaDeducoesPisCofins(platform::Connection& banco, double empresa, const QVariant& cliente, const QString& codigoProduto,
                              const QVariant& categoria, EstadoItemNotaAvulsa& estado);

// The company's EXIGE_BENEFICIO_FISCAL_ICMS (frame/BeneficioIcms.h): the relief fields are shown
// exactly when it is 1.
using frame::ExigeBeneficioFiscalIcms;

// What ValorBaseDesoneracao and CalculaValorDesoneracao read of the note and its customer.
NotaDesoneracao LeNotaDesoneracao(platform::Connection& banco, double nota);
ClienteDesoneracao LeClienteDesoneracao(platform::Connection& banco, const QVariant& cliente);

} // namespace tulva::manual_notes
