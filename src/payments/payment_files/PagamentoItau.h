#pragma once

namespace tulva::payments {

class ExecucaoRemessaPagamento;
class LinhaArquivo;

// The checks of a title that the Itaú and Santander writers share, before the frame's check of
// a blank modality: a blank modality ("Modalidade/Lançamento de pagamento inválida ou não preenchida!"), a blank service
// type, and a bill (13, 19, 28) without its typeable line. Transfers are not looked at.
void VerificaTituloItau(const LinhaArquivo& linha, ExecucaoRemessaPagamento& e);

} // namespace tulva::payments
