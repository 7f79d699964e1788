#pragma once

// The CF-e SAT of one point-of-sale receipt: built from the receipt's PDV (its SAT address,
// series, print form) and parameters, it writes the receipt's CF-e text, sends it to the SAT's
// server beside the PDV, consults, cancels and prints the CF-e there. Every call goes to
// "http://" + the PDV's SAT_IP + ":" + SAT_PORTA, with the SAT login of the deployed settings
// ([sat] cnpj, grupo, usuario, senha; the password never logged nor shown). Writes to the
// receipt go to the point-of-sale connection, each committed at once (a savepoint inside a
// caller's transaction).

#include "fiscal_docs/console/TNFe.h"
#include "fiscal_docs/console/TRetornoManager.h"
#include "fiscal_docs/receipts/TextoCFeSAT.h"
#include "platform/Connection.h"

#include <QByteArray>
#include <QString>

namespace tulva::fiscal_docs::receipts {

using console::TRetornoManager;

class TSAT {
public:
    // By receipt: the receipt's row read on `leitura` (the connection the manager works on) and
    // checked in order: the SAT's address ("Os parâmetros de comunicação do SAT ..."; an address
    // that is no host and port is refused too), the delimiter, the software house's CNPJ, the
    // SAT version, the document model, the signature, and for an identified consumer (CPF other
    // than "00000000000") the customer's state, municipality, neighbourhood and address. A
    // receipt that is not there raises.
    TSAT(platform::Connection& pdv, platform::Connection& leitura, double id_cupom);
    // By PDV (of the company): only its address, series, printer and print form; the delimiter
    // stays empty. Raises only on the address.
    TSAT(platform::Connection& pdv, double codigoEmpresa, double sequencialPDV);

    // The receipt's CF-e text into rCFe.NFCe (TextoCFeSAT); the printer line by `impressao`.
    // `vExisteCST900` changes nothing in the text.
    void GerarTX2Sat(bool vExisteCST900, console::TNFCe& rCFe, const ImpressaoCFe& impressao);

    // Sends the text (URL-encoded as the request's content) to nfce/envia, stores it in the
    // receipt's TXT2, reads the reply (06000 or it raises), consults and prints the CF-e. Any
    // failure raises "Ocorreu um erro ao enviar o CF-e ao SAT. Segue abaixo o erro retornado.\r"
    // + its message.
    TRetornoManager enviarCFESat(bool vExisteCST900, console::TNFCe& rCFe, const ImpressaoCFe& impressao);

    // Consults the receipt at the SAT by its id: ECupomNaoEncontradoSAT when the SAT has none;
    // 06000 sets the receipt A (key, number, series, the authorisation date kept or the
    // emission's), 07000 C; any other status changes nothing.
    TRetornoManager ConsultarCFeSAT();

    // Asks the SAT to cancel the key (the justification is not sent): 07000 gives C.
    TRetornoManager CancelarCFESAT(const QString& Chave_Acesso, const QString& justificativa);

    // Print form "E": the server prints on the PDV's printer; else the PDF it names (on the SAT's
    // server only) kept in the user's private folder and printed. The server's reply.
    QString ImprimirCFE(const QString& chaveAcesso);

    const QString& chave() const { return FChave; }
    const QString& descricao() const { return FDescricao; }
    const QString& numeroCupom() const { return FNumeroCupom; }
    const QString& protocolo() const { return FProtocolo; }
    const QString& delimitador() const { return FDelimitador; }
    const QString& Stat() const { return FStat; }
    const QString& NomeImpressora() const { return FNomeImpressora; }
    const QString& Serie() const { return FSerie; }
    const QString& idIntegracao() const { return FIdCupom; }

private:
    void defineEndereco(const QString& ip, const QString& porta);
    QString chama(const QByteArray& metodo, const QString& caminho, const QByteArray& conteudo = {}) const;

    platform::Connection& pdv_;
    QString endereco_; // scheme, host and port of the SAT's server
    QString FPortaSat, FIpSat, FSerie, FIdCupom, FDelimitador, FDescricao, FChave, FNumeroCupom, FProtocolo, FStat,
        FNumeroCupomConsulta, FNomeImpressora, FFormaImpressao, FDataEmissao, FHoraEmissao;
    double FSequencialPDV = 0;
};

// The receipt's id as the SAT's integration id: an integral id without decimals.
QString IdIntegracaoSAT(double idCupom);

} // namespace tulva::fiscal_docs::receipts
