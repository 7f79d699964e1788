// Our layer in place of the outside boleto engine: its members, and its print on our own form.
#include "boleto_issuing/CobreBemX.h"

#include "platform/Error.h"

#include <QRegularExpression>

namespace tulva::boleto_issuing {

namespace {

// "code-digit" split at its last "-"; without "-" the whole text is the code.
std::pair<QString, QString> CodigoEDigito(const QString& texto)
{
    const qsizetype traco = texto.lastIndexOf(u'-');
    if (traco < 0) return {texto.trimmed(), QString()};
    return {texto.left(traco).trimmed(), texto.mid(traco + 1).trimmed()};
}

QDate DataDocumento(const QString& texto, const char* membro)
{
    if (texto.isEmpty()) return {};
    const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    if (!d.isValid())
        throw platform::Error(QStringLiteral("Data inválida em %1: \"%2\".").arg(QString::fromLatin1(membro), texto));
    return d;
}

} // namespace

boleto::TgbTitulo ContaCorrenteCobreBemX::TituloDocumento(DocumentoCobrancaCobreBemX& doc) const
{
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    boleto::TgbTitulo t;
    // The account's own configuration.
    CopiaConfiguracaoConta(t, Configuracao);

    auto& conta = t.Cedente.ContaBancaria;
    std::tie(conta.CodigoAgencia, conta.DigitoAgencia) = CodigoEDigito(CodigoAgencia);
    std::tie(conta.NumeroConta, conta.DigitoConta) = CodigoEDigito(NumeroContaCorrente);

    // The document.
    t.NumeroDocumento = doc.NumeroDocumento;
    t.Sacado.Nome = doc.NomeSacado;
    if (!doc.CPFSacado.isEmpty()) {
        t.Sacado.TipoInscricao = boleto::tiPessoaFisica;
        t.Sacado.NumeroCPFCGC = doc.CPFSacado;
    } else {
        t.Sacado.TipoInscricao = boleto::tiPessoaJuridica;
        t.Sacado.NumeroCPFCGC = doc.CNPJSacado;
    }
    t.Sacado.Endereco.Rua = doc.EnderecoSacado;
    t.Sacado.Endereco.Bairro = doc.BairroSacado;
    t.Sacado.Endereco.Cidade = doc.CidadeSacado;
    t.Sacado.Endereco.Estado = doc.EstadoSacado;
    t.Sacado.Endereco.CEP = doc.CepSacado;
    t.DataDocumento = DataDocumento(doc.DataDocumento, "DataDocumento");
    t.DataVencimento = DataDocumento(doc.DataVencimento, "DataVencimento");
    t.DataProcessamento = DataDocumento(doc.DataProcessamento, "DataProcessamento");

    t.ValorDocumento = boleto::Money::fromDouble(doc.ValorDocumento);
    // The abatement the document grants; the daily interest as a value, or as a percentage of
    // the document's value.
    t.DescontoAbatimento = boleto::Money::fromDouble(doc.ValorDesconto);
    t.ValorMoraJuros = boleto::Money::fromDouble(doc.ValorJurosDiaAtraso != 0
                                                     ? doc.ValorJurosDiaAtraso
                                                     : doc.PercentualJurosDiaAtraso / 100 * doc.ValorDocumento);
    for (const QString& texto : {doc.PadroesBoleto.Demonstrativo, doc.PadroesBoleto.InstrucoesCaixa})
        if (!texto.trimmed().isEmpty()) t.Instrucoes << texto;

    // The nosso número: the digits given, and the bank's check digit appended when asked; a
    // number given with its digit prints as given.
    const QString nosso = doc.NossoNumero.trimmed();
    if (!soDigitos.match(nosso).hasMatch())
        throw platform::Error(QStringLiteral("Nosso Número em branco ou Inválido (%1)").arg(doc.NossoNumero));
    if (doc.CalculaDacNossoNumero) {
        t.NossoNumero = nosso;
        doc.NossoNumero = nosso + t.CalcularDigitoNossoNumero();
    } else {
        t.NossoNumero = nosso.left(nosso.size() - 1);
    }
    return t;
}

void ContaCorrenteCobreBemX::ImprimeBoletosSemPreview()
{
    for (int i = 0; i < DocumentosCobranca.Count(); ++i) {
        boleto::TgbTitulo t = TituloDocumento(DocumentosCobranca.Items(i));
        t.Imprimir();
    }
}

std::unique_ptr<ContaCorrenteCobreBemX> CriaObjetoCobreBemX(const QString& progId)
{
    if (progId != u"CobreBemX.ContaCorrente")
        throw platform::Error(QStringLiteral("Não foi possível criar o objeto \"%1\": classe não registrada.").arg(progId));
    return std::make_unique<ContaCorrenteCobreBemX>();
}

void CopiaConfiguracaoConta(boleto::TgbTitulo& destino, const boleto::TgbTitulo& origem)
{
    destino.Cedente = origem.Cedente;
    destino.Carteira = origem.Carteira;
    destino.CobrancaRegistrada = origem.CobrancaRegistrada;
    destino.TipoIdentificadorBoleto = origem.TipoIdentificadorBoleto;
    destino.EspecieDocumento = origem.EspecieDocumento;
    destino.AceiteDocumento = origem.AceiteDocumento;
    destino.LocalPagamento = origem.LocalPagamento;
}

} // namespace tulva::boleto_issuing
