#pragma once

#include "boleto/Titulo.h"

#include <QString>

#include <deque>
#include <memory>

namespace tulva::boleto_issuing {

// Our own layer in place of the outside boleto engine that some accounts issue their boletos
// with (UTILIZA_COBREBEMX = 1). It accepts the members the boleto form hands that engine, under
// the engine's names, and prints each collection document on the system's own boleto form
// through the bank rules of src/boleto/ (TgbTitulo::Imprimir, the default printer, no preview).
//
// What the engine keeps in an account configuration of its own (the bank, the wallet, the
// beneficiary's codes at the bank, the registration of the collection) is, here, `Configuracao`:
// the beneficiary side of the system's own filling of the title, so that a boleto printed by the
// layer carries the barcode the system computes for that title and nosso número.
//
// Both layouts print our form: the HTML template of "PadraoReciboPersonalizado" is kept on the
// object and never rendered. Nothing is ever sent by e-mail (the SMTP and web-image members are
// kept, never used, never logged), nothing is written to a remittance file.

struct EmailFromCobreBemX {
    QString Endereco;
    QString Nome;
};

struct PadroesEmailCobreBemX {
    QString Assunto;
    EmailFromCobreBemX EmailFrom;
    int FormaEnvio = 0;
};

struct SmtpCobreBemX {
    QString Servidor;
    QString Usuario;
    QString Senha;
    int Porta = 0;
};

struct PadroesBoletoEmailCobreBemX {
    SmtpCobreBemX SMTP;
    QString URLImagensCodigoBarras;
    QString URLLogotipo;
    PadroesEmailCobreBemX PadroesEmail;
};

struct PadroesBoletoImpressoCobreBemX {
    QString LayoutBoleto;             // "PadraoReciboPersonalizado" or "CarnetReciboTopo": both print our form
    QString HTMLReciboPersonalizado;  // the bank's HTML template: kept, not rendered
    QString CaminhoImagensCodigoBarras;
    QString ArquivoLogotipo;
    int MargemSuperior = 0;
};

struct PadroesBoletoCobreBemX {
    PadroesBoletoImpressoCobreBemX PadroesBoletoImpresso;
    PadroesBoletoEmailCobreBemX PadroesBoletoEmail;
};

struct EnderecoEmailCobreBemX {
    QString Nome;
    QString Endereco;
};

// One collection document: texts, dates as "dd/mm/yyyy", amounts as numbers.
struct DocumentoCobrancaCobreBemX {
    QString NumeroDocumento, NomeSacado, CPFSacado, CNPJSacado, EnderecoSacado, BairroSacado, CidadeSacado,
        EstadoSacado, CepSacado, DataDocumento, DataVencimento, DataProcessamento;
    // Without its check digit when CalculaDacNossoNumero is set; printing appends the digit the
    // bank's rules compute (CalcularDigitoNossoNumero). Not set, its last character is its digit.
    QString NossoNumero;
    double ValorDocumento = 0, PercentualJurosDiaAtraso = 0, ValorJurosDiaAtraso = 0, PercentualMultaAtraso = 0,
           valorMultaAtraso = 0, ValorDesconto = 0, ValorOutrosAcrescimos = 0;
    bool CalculaDacNossoNumero = false;
    struct {
        QString Demonstrativo;
        QString InstrucoesCaixa;
    } PadroesBoleto;
    struct {
        std::deque<EnderecoEmailCobreBemX> Itens;
        EnderecoEmailCobreBemX& Add() { return Itens.emplace_back(); }
    } EnderecosEmailSacado;
    struct {
        int Imprime = 0;
        int EnviaEmail = 0;   // never sent, whatever it holds
        int GravaRemessa = 0;
    } ControleProcessamentoDocumento;
};

class DocumentosCobrancaCobreBemX {
public:
    void Clear() { itens_.clear(); }
    DocumentoCobrancaCobreBemX& Add() { return itens_.emplace_back(); }
    int Count() const { return int(itens_.size()); }
    DocumentoCobrancaCobreBemX& Items(int indice) { return itens_.at(std::size_t(indice)); }

private:
    std::deque<DocumentoCobrancaCobreBemX> itens_;   // a deque: a document added stays where it is
};

// The account (root) object.
class ContaCorrenteCobreBemX {
public:
    // "agency-digit" and "account-digit": split at their last "-" for the printed boleto.
    QString CodigoAgencia;
    QString NumeroContaCorrente;
    QString CodigoCedente;
    QString InicioNossoNumero, FimNossoNumero, ProximoNossoNumero;
    // The digits of a nosso número without its check digit: the longest the system's banks use
    // (bank 104's 17); a longer number carries its digit.
    int MascaraNossoNumero = 17;
    PadroesBoletoCobreBemX PadroesBoleto;
    DocumentosCobrancaCobreBemX DocumentosCobranca;

    // The account configuration the engine keeps of its own (see above): bank, beneficiary and
    // account codes, wallet, registration, identifier kind, species, acceptance, payment place.
    boleto::TgbTitulo Configuracao;

    // Prints every document, in order, on the default printer; a document the bank's rules
    // refuse raises their error, and the documents after it are not printed.
    void ImprimeBoletosSemPreview();

    // The boleto a document prints as: the configuration with the document's payer, dates,
    // amounts, instruction text and nosso número, and the members' agency and account. Sets the
    // document's nosso número with its digit when CalculaDacNossoNumero is set. A nosso número
    // that is not all digits, or a date that is not "dd/mm/yyyy", raises.
    boleto::TgbTitulo TituloDocumento(DocumentoCobrancaCobreBemX& documento) const;
};

// The object of a ProgID, as the automation server would create it: "CobreBemX.ContaCorrente"
// gives a new account object; any other name raises the creation error.
std::unique_ptr<ContaCorrenteCobreBemX> CriaObjetoCobreBemX(const QString& progId);

// What an account's configuration sets on a boleto: the beneficiary with its bank account, the
// wallet, the registration, the identifier kind, species, acceptance and payment place, copied
// from one title to another (the configuration from a filled title, a document's title from the
// configuration).
void CopiaConfiguracaoConta(boleto::TgbTitulo& destino, const boleto::TgbTitulo& origem);

} // namespace tulva::boleto_issuing
