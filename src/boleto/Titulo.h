#pragma once

#include "boleto/Money.h"

#include <QDate>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace tulva::boleto {

// The boleto object model: plain values that a caller fills and reads. Computing a boleto needs
// no window, no database and no file; the bank-specific steps go to the bank's rules
// (RegrasBanco.h), found by the account's three-digit bank code.
//
// Copies are whole: copying a title copies every property, the correspondent bank, the
// registration switches and the firm code at the bank included, so a copied title always gives the
// same barcode as its original.

enum TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };

// Remittance commands first, then return occurrences; the banks map them to and from their codes.
enum TTipoOcorrencia {
    toRemessaRegistrar,
    toRemessaBaixar,
    toRemessaDebitarEmConta,
    toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento,
    toRemessaConcederDesconto,
    toRemessaCancelarDesconto,
    toRemessaAlterarVencimento,
    toRemessaProtestar,
    toRemessaCancelarInstrucaoProtesto,
    toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado,
    toRemessaAlterarNumeroControle,
    toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado,
    toRetornoRegistroRecusado,
    toRetornoComandoRecusado,
    toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio,
    toRetornoLiquidadoParcialmente,
    toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro,
    toRetornoLiquidadoPorConta,
    toRetornoBaixaSolicitada,
    toRetornoBaixado,
    toRetornoBaixadoPorDevolucao,
    toRetornoBaixadoFrancoPagamento,
    toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar,
    toRetornoBaixaOuLiquidacaoEstornada,
    toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento,
    toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento,
    toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto,
    toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto,
    toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados,
    toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento,
    toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada,
    toRetornoAlteracaoDadosBaixa,
    toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado,
    toRetornoRecebimentoInstrucaoSustarProtesto,
    toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente,
    toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado,
    toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado,
    toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio,
    toRetornoRetiradoDeCartorio,
    toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados,
    toRetornoManutencaoTituloVencido,
    toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado,
    toRetornoDespesasProtesto,
    toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas,
    toRetornoCustasCartorioDistribuidor,
    toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado,
    toRetornoDebitoTarifas,
    toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias
};

enum TEspecieDocumento {
    edAluguel,
    edApoliceSeguro,
    edCheque,
    edContrato,
    edContribuicaoConfederativa,
    edCosseguros,
    edDividaAtivaEstado,
    edDividaAtivaMunicipio,
    edDividaAtivaUniao,
    edDuplicataMercantil,
    edDuplicataMercantialIndicacao,
    edDuplicataRural,
    edDuplicataServico,
    edDuplicataServicoIndicacao,
    edFatura,
    edLetraCambio,
    edMensalidadeEscolar,
    edNotaCreditoComercial,
    edNotaCreditoExportacao,
    edNotaCreditoIndustrial,
    edNotaCreditoRural,
    edNotaDebito,
    edNotaPromissoria,
    edNotaPromissoriaRural,
    edNotaSeguro,
    edOutros,
    edParcelaConsorcio,
    edRecibo,
    edTriplicataMercantil,
    edTriplicataServico,
    edWarrant
};

enum TAceiteDocumento { adSim, adNao };
enum TImprimeComprovanteEntrega { aSim, aNao };
enum TImprimeFichaRegistro { tSim, tNao };
enum TEmissaoBoleto { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

struct TgbEndereco {
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    QString Estado;   // two letters
    QString CEP;      // eight digits
    QString EMail;
};

// The bank of an account. The code is kept normalised to three digits; an empty or zero code is
// kept empty.
class TgbBanco {
public:
    const QString& Codigo() const { return codigo_; }
    void setCodigo(QStringView codigo);
    // Modulo-11 check digit of the code (weights 2 to 9); empty when there is no code.
    QString Digito() const;
    // The bank's name as its rules give it.
    QString Nome() const;

private:
    QString codigo_;
};

struct TgbContaBancaria {
    TgbBanco Banco;
    QString CodigoAgencia, DigitoAgencia, PostoAgencia;
    QString NumeroConta, DigitoConta;
    // The correspondent bank through which the boleto is issued, and its agency and account.
    QString BancoCorrespondente, CodigoAgenciaCorrespondente, DigitoAgenciaCorrespondente;
    QString NumeroContaCorrespondente, DigitoContaCorrespondente;
    QString CIP;
    QString NomeCliente;
    QString TipoConta, UsoBanco;
    QString TipoContrato, NumeroContrato, DigitoContrato;
    // "S": the printed instructions are the guarantor's responsibility; anything else the beneficiary's.
    QString BoletoResponsabilidade;
    // 1: the nosso número is printed followed by "-" and its check digit.
    int ImprimirDigitoBoleto = 0;
    // Switch of the bank 237 printed nosso número.
    int NossoNumeroRegraPadrao = 0;
};

struct TgbPessoa {
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString RazaoSocial;
    QString EnderecoCedente;   // one-line address, used for the beneficiary
    TgbEndereco Endereco;
    TgbContaBancaria ContaBancaria;
};

struct TgbCedente : TgbPessoa {
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente, DigitoCodigoCedente;
    // "1": the typeable line is printed on the payer's receipt as well.
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;
};

// One barcode value: its 44 digits, the typeable line and the bar picture computed from them.
class TgbCobCodBar {
public:
    TgbCobCodBar() = default;
    explicit TgbCobCodBar(QString codigo) : Codigo(std::move(codigo)) {}

    QString Codigo;

    // "AAABC.CCCCX DDDDD.DDDDDY EEEEE.EEEEEZ K UUUUVVVVVVVVVV": the three fields of the free
    // field with their modulo-10 digits, the general digit, the factor and the value. Cuts the
    // fixed positions of whatever Codigo holds.
    QString LinhaDigitavel() const;
    // Interleaved 2 of 5 elements, "0" narrow and "1" wide, bar first: start "0000", the digit
    // pairs, stop "100". "Erro" when Codigo has a character that is not a digit.
    QString PadraoBarras() const;
    // The bars, 50 pixels high, 1 pixel for a narrow element and 3 for a wide one, no quiet zone;
    // a picture with the word "Erro" when the pattern is "Erro".
    QImage Imagem() const;
};

class TgbTitulo {
public:
    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    TgbCedente Cedente;
    TgbPessoa Sacado;
    TgbPessoa SacadoAvalista;
    QString SeuNumero;
    QString NossoNumero;   // without its check digit
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    // A null date is "no date".
    QDate DataProcessamento, DataDocumento, DataVencimento, DataOcorrencia, DataCredito;
    QDate DataAbatimento, DataDesconto, DataMoraJuros, DataProtesto, DataBaixa;
    Money ValorDocumento;
    Money DescontoAbatimento;
    Money ValorCobrado;
    Money ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF;
    Money ValorOutrasDespesas, ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    // 0: unregistered collection.
    int CobrancaRegistrada = 1;
    QString DataJuliana;   // bank 399, unregistered collection
    // The ASBACE key of bank 021: set by CodigoBarra() (the free field for 021, empty otherwise).
    QString ChaveASBACE;
    // 1: the standard observation lines are added to the instructions when printed.
    int GeraObsevacaoPadraoVariaveis = 0;

    // The nosso-número check digit by the rules of the account's bank.
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // The 44-digit barcode: bank, currency 9, general digit, due-date factor, amount in cents and
    // the bank's 25-digit free field. Refused with a message (nothing is produced) when the
    // account's bank has no rules, the due date is missing or before the factor's base date, the
    // amount is negative or does not fit 10 digits, or the bank's free field does not come out as
    // 25 digits. Sets ChaveASBACE.
    TgbCobCodBar CodigoBarra();

    // Output of the filled boleto on the form of its bank (the generic form, or those of banks
    // 021, 104 and 399's unregistered collection), made, filled and freed within each call. A
    // title that cannot be filled (nosso número, bank rules, barcode) fails before anything is
    // shown, printed or written.
    //
    // The preview window; printing from it goes to the printer chosen there.
    void Visualizar();
    // The system's default printer, without a dialog.
    void Imprimir();
    // Writes the PDF into the process's private folder for boletos and returns its path (the
    // file belongs to the caller); MensagemInstrucao receives the printed instruction lines.
    // Operacao "I..." also prints (on a PDF printer when one is installed and OrigemGeracao is
    // not "A"), "V..." also previews, anything else only writes.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // The first page of the generic form filled with the title, in black and white, at 96 dpi.
    QImage ImagemBoleto();
    // The compensation sheet of that picture: from its top to the foot of the page.
    QImage ImagemFichaCompensacao();
};

// An owning list of titles.
class TgbTituloList {
public:
    int Count() const { return int(titulos_.size()); }
    // Appends a copy of the title; the caller keeps its own. Returns the new index.
    int Add(const TgbTitulo& titulo);
    // Inserts the title itself; the list owns it from then on.
    void Insert(int indice, std::unique_ptr<TgbTitulo> titulo);
    TgbTitulo& Items(int indice);
    const TgbTitulo& Items(int indice) const;
    // Replaces (and frees) the title at the index.
    void setItems(int indice, std::unique_ptr<TgbTitulo> titulo);
    int IndexOf(const TgbTitulo* titulo) const;
    // Takes the title out and frees it; its former index, or -1.
    int Remove(const TgbTitulo* titulo);
    void Clear() { titulos_.clear(); }

private:
    std::vector<std::unique_ptr<TgbTitulo>> titulos_;
};

} // namespace tulva::boleto
