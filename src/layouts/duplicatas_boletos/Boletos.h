#pragma once

namespace tulva::platform {
class MatrixPrinter;
class Query;
} // namespace tulva::platform

namespace tulva::layouts::duplicatas_boletos {

// The pre-printed boleto forms (kind ImpressaoBoleto), each on the caller's boleto dataset and
// matrix printer (CicloBoletos.h): the banks' forms and Morvelo's own boleto form.
void ImprimeBoletosNotaSaidaBancoDoBrasil(platform::Query& boletos, platform::MatrixPrinter& impressora);
void ImprimeBoletosNotaSaidaBradesco(platform::Query& boletos, platform::MatrixPrinter& impressora);
void ImprimeBoletosNotaSaidaCredinosp(platform::Query& boletos, platform::MatrixPrinter& impressora);
void ImprimeBoletosNotaSaidaReal(platform::Query& boletos, platform::MatrixPrinter& impressora);
void ImpressaoBoletoMorvelo(platform::Query& boletos, platform::MatrixPrinter& impressora);

// The body of a boleto export: its two arguments are the addresses of the caller's variables, a
// platform::Query* and a platform::MatrixPrinter; a null address or dataset is refused with
// platform::Error before anything is printed.
void ChamaBoleto(void (*corpo)(platform::Query&, platform::MatrixPrinter&), void* boletos, void* impressora);

} // namespace tulva::layouts::duplicatas_boletos
