#pragma once

#include "collection_files/RegistroRemessa.h"

#include <QString>

#include <functional>

namespace tulva::platform {
class Dataset;
}

namespace tulva::cob {

struct GeracaoRemessa;

// CNAB 400 writers of the banks whose records are built from the remittance queries alone.
// Each refuses (RemessaRecusada) what it does not write and leaves no file behind; one file per
// bank layout: RemessaItau, RemessaAbcBrasil, RemessaCitibank, RemessaPine, RemessaVoiter,
// RemessaProsper.
void gera_remessa_cobranca_itau(GeracaoRemessa& geracao);
void gera_remessa_cobranca_abc_brasil(GeracaoRemessa& geracao);
void gera_remessa_cobranca_abc_brasilv2(GeracaoRemessa& geracao);
void gera_remessa_cobranca_citibank(GeracaoRemessa& geracao);
void gera_remessa_cobranca_pine(GeracaoRemessa& geracao);
void gera_remessa_cobranca_voiter(GeracaoRemessa& geracao);
void gera_remessa_cobranca_prosper(GeracaoRemessa& geracao);

// The remittance a writer export receives: the address of the variable that holds it.
GeracaoRemessa& GeracaoDoEscritor(void* geracao);

// The two refusals of a CNAB 400 writer: index 0 gives 'Layout "CNAB240" não disponível para o
// Banco <banco>.', every index other than 1 "Layout não disponível para o Banco <banco>.".
void TestaLayoutCnab400(int indiceLayout, const QString& banco);

// Header from the first row, then for each row in the query's order the records the writer
// makes of it, then the trailer from the first row (where the query is left). The file stands
// at caminho only when every record was written.
void GravaCnab400(const QString& caminho, platform::Dataset& consulta, const LayoutRegistro& header,
                  const std::function<void(ArquivoRemessaTexto&, const LinhaRegistro&)>& registrosDaLinha,
                  const LayoutRegistro& trailer);

// Tests of a row that several banks' tables make.
// A column read as a number (empty is 0); a text that is no number refuses the file, naming
// the column and the title.
double NumeroColuna(const LinhaRegistro& linha, const QString& coluna);
bool ColunaVazia(const LinhaRegistro& linha, const QString& coluna);
// "A" (accepted) when ACEITE_COBRANCA is "S", otherwise "N".
Valor Aceite();

} // namespace tulva::cob
