#pragma once

// What the filling of the four boleto forms shares: the texts of the boxes computed from the
// title, and the steps that set a part's beneficiary, value, payer and guarantor boxes.

#include "boleto/TBoleto.h"

namespace tulva::boleto::preenche {

// The nosso número as printed: refused ("Nosso Número em branco ou Inválido (...)!") when it is
// empty or its value is 0, and when it is not a number; followed by "-" and its check digit when
// `comDigito`.
QString NossoNumero(const TgbTitulo& t, bool comDigito);

// The standard instruction lines (protest, rebate, discount, interest) of a title that asks for them.
QStringList LinhasPadrao(const TgbTitulo& t);
// The beneficiary's address in one line: street, number, postal code, district, city, state.
QString EnderecoCedenteEmLinha(const TgbTitulo& t);

QString CpfCnpjSacado(const TgbPessoa& p);
// The guarantor: a CPF with the CPF mask, anything else with the CNPJ mask.
QString CpfCnpjAvalista(const TgbPessoa& p);
QString RuaSacado(const TgbPessoa& p);
QString CepSacado(const TgbPessoa& p);

// The beneficiary's name, and its address line when there is one (else the name takes its place).
void Cedente(TBoleto& f, const QString& sufixo, const QString& nome, const QString& endereco);
// Discount/rebate, amount charged and other additions, each when above 0.
void Valores(TBoleto& f, const QString& sufixo, const TgbTitulo& t);
// The payer's boxes: name, CPF/CNPJ, street and postal-code lines.
void Sacado(TBoleto& f, const QString& sufixo, const TgbTitulo& t);
// The guarantor line of the receipt and the compensation sheet.
void Avalista(TBoleto& f, const QString& sufixo, const TgbTitulo& t);

void Texto(TBoleto& f, const QString& nome, const QString& texto);
void Mostra(TBoleto& f, const QString& nome, bool visivel);

} // namespace tulva::boleto::preenche
