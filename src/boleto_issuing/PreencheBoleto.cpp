// The filling of one boleto from a row of the boleto title query.
#include "boleto_issuing/PreencheBoleto.h"

#include "boleto/MensagemBoleto.h"
#include "frame/Texto.h"
#include "platform/Currency.h"
#include "platform/Dataset.h"
#include "platform/Error.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

#include <QRegularExpression>

#include <cmath>
#include <optional>

namespace tulva::boleto_issuing {

using boleto::Money;
using boleto::TgbTitulo;

namespace {

// A row read the way the boleto form reads its fields: as text (the library's text of a value),
// as a number (Null as 0), as an amount of four decimals, as a date.
class Leitor {
public:
    explicit Leitor(const LinhaConsulta& linha) : linha_(linha) {}

    QVariant valor(const char* coluna) const { return linha_ ? linha_(QString::fromLatin1(coluna)) : QVariant(); }
    bool nulo(const char* coluna) const { return platform::isNull(valor(coluna)); }
    QString texto(const char* coluna) const { return platform::textOf(valor(coluna)); }
    double numero(const char* coluna) const { return platform::valueOrZero(valor(coluna)); }
    int inteiro(const char* coluna) const { return static_cast<int>(std::llround(numero(coluna))); }

    // An amount exactly as the database gave it when it came as one; a double to the nearest
    // ten-thousandth otherwise.
    Money dinheiro(const char* coluna) const
    {
        const QVariant v = valor(coluna);
        if (v.metaType() == QMetaType::fromType<platform::Currency>())
            return Money::fromUnits(v.value<platform::Currency>().units());
        return Money::fromDouble(platform::valueOrZero(v));
    }

    QDate data(const char* coluna) const
    {
        const QVariant v = valor(coluna);
        if (platform::isNull(v)) return {};
        if (v.typeId() == QMetaType::QDate) return v.toDate();
        if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().date();
        const QString s = v.toString().trimmed();
        QDate d = QDate::fromString(s, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid()) d = QDate::fromString(s.left(10), Qt::ISODate);
        return d;
    }

private:
    const LinhaConsulta& linha_;
};

// A bank code as a number, so that "1", "001" and 1 are one bank; 0 when there is none.
int NumeroBanco(const QVariant& v)
{
    if (platform::isNull(v)) return 0;
    return static_cast<int>(std::llround(platform::valueOrZero(v)));
}

// A bank code as the account keeps it: its plain number ("320", never "320,0" or "0320"); a
// text that is no number stays as written; empty for Null.
QString TextoBanco(const QVariant& v)
{
    const QString texto = platform::textOf(v).trimmed();
    if (const auto n = platform::parseInteger(texto)) return QString::number(*n);
    if (!platform::isNull(v) && v.typeId() != QMetaType::QString) return QString::number(NumeroBanco(v));
    return texto;
}

// A number written without decimals or group separators (a note number); a text that is no
// number as it stands.
QString NumeroSimples(const QVariant& v)
{
    if (platform::isNull(v)) return {};
    if (const auto n = platform::numberOfValue(v)) return platform::textOf(QVariant(*n));
    return platform::textOf(v);
}

// The beneficiary code under the bank's number mask of `digitos` zeros: the code read as a
// number, with leading zeros. A code that is no number (or none at all) cannot be written under
// the mask: the title is refused rather than printed with a made-up code.
QString CodigoCedente(const Leitor& t, const char* coluna, int digitos)
{
    static const QRegularExpression soDigitos(QStringLiteral("^[0-9]+$"));
    const QVariant v = t.valor(coluna);
    const QString texto = platform::textOf(v).trimmed();
    QString numero;
    if (v.typeId() == QMetaType::QString && soDigitos.match(texto).hasMatch()) {
        // Digits are kept as digits, however many: a long code never goes through a double.
        numero = texto;
        while (numero.size() > 1 && numero.startsWith(u'0')) numero.remove(0, 1);
    } else if (const auto n = v.typeId() == QMetaType::QString ? platform::parseDecimal(texto) : platform::numberOfValue(v)) {
        numero = QString::number(std::llround(*n));
    } else {
        throw platform::Error(QStringLiteral("O código do cedente \"%1\" do título %2 não é um número.")
                                  .arg(texto, t.texto("SEQUENCIAL_TITULO_RECEBER")));
    }
    return numero.rightJustified(digitos, u'0');
}

// The address of a row's ENDERECO, CEP (its first 8 characters), BAIRRO, CIDADE and UF (its
// first 2): the payer's of the title row, the beneficiary's of the company's row.
void PreencheEndereco(boleto::TgbEndereco& endereco, const Leitor& linha)
{
    endereco.Rua = linha.texto("ENDERECO");
    endereco.CEP = linha.texto("CEP").left(8);
    endereco.Bairro = linha.texto("BAIRRO");
    endereco.Cidade = linha.texto("CIDADE");
    endereco.Estado = linha.texto("UF").left(2);
}

bool Metodo(const QString& metodo, const char* nome) { return metodo == QLatin1StringView(nome); }

// The instruction rules: the title's instruction text with its leading blank entry, the species,
// the fixed texts of the billing method and those of the updated value. Returns the instruction
// text, from which the recorded lines are taken.
QString PreencheInstrucoes(TgbTitulo& b, const Leitor& t, const Leitor& cedente, const DadosPreenchimento& d,
                           int banco, int& observacaoValorAbatimento, int& observacaoDiasProtesto,
                           QString& V_ObservacaoBoleto)
{
    b.GeraObsevacaoPadraoVariaveis = 0;
    b.Instrucoes.clear();
    observacaoValorAbatimento = 0;
    observacaoDiasProtesto = 0;

    const bool correspondente320 = NumeroBanco(b.Cedente.ContaBancaria.BancoCorrespondente) == 320;
    const ObservacaoBoleto& obs = d.observacao;
    QString texto;
    const bool temTexto = !platform::isNull(obs.OBSERVACAO_BOLETO);
    if (temTexto) {
        if (!correspondente320) b.Instrucoes << QStringLiteral("  ");
        b.GeraObsevacaoPadraoVariaveis = obs.GERAR_OBS_PADRAO_VARIAVEIS;
        texto = obs.textoSubstituido;
        b.Instrucoes << texto;
        // The replacements ran on this text only: without one, no earlier title's flags count.
        observacaoValorAbatimento = obs.ObservacaoValorAbatimento;
        observacaoDiasProtesto = obs.ObservacaoDiasProtesto;
    }
    V_ObservacaoBoleto = platform::textOf(obs.OBSERVACAO_BOLETO);

    const QString especie = t.texto("ESPECIE_BOLETO").trimmed();
    if (especie == u"DM") b.EspecieDocumento = boleto::edDuplicataMercantil;
    else if (especie == u"DMI") b.EspecieDocumento = boleto::edDuplicataMercantialIndicacao;

    const QString& metodo = d.Metodo_Faturamento;
    const bool valorAtualizado = d.OpcaoValor == 2;
    const QString multa = QStringLiteral("Apos o vencimento cobrar ") + t.texto("MULTA") + u'%';
    if (Metodo(metodo, "METODO_B") && t.inteiro("EMPRESA_LOCAL") == 1) {
        b.Instrucoes << QStringLiteral("  ");
        if (d.diferencas.protestoMetodoB)
            b.Instrucoes << (t.dinheiro("VALOR") > Money::fromCents(30000)
                                 ? QStringLiteral("PROTESTAR APOS 05 DIAS CORRIDOS DO VENCIMENTO")
                                 : QStringLiteral("PROTESTAR APOS 20 DIAS CORRIDOS DO VENCIMENTO"))
                         << QStringLiteral("  ");
        b.Instrucoes << QStringLiteral("C.N.P.J./CEDENTE - ") + cedente.texto("CGC")
                     << QStringLiteral("  ");
        if (!temTexto) b.Instrucoes << QStringLiteral("  ") << QStringLiteral("  ");
        b.Instrucoes << u'(' + t.texto("CODIGO_CLIENTE_REPRESENTANTE") + QStringLiteral(") (NF: ")
                            + NumeroSimples(t.valor("NOTA_SAIDA")) + u')';
    } else if (Metodo(metodo, "METODO_E")) {
        if (!temTexto) {
            if (banco == 453) {
                b.EspecieDocumento = boleto::edFatura;
                if (!valorAtualizado) b.Instrucoes << multa;
                b.Instrucoes << QStringLiteral("Sujeito a protesto apos 05 dias do vencimento");
            } else if (!correspondente320 && d.diferencas.linhasMetodoELaser) {
                b.EspecieDocumento = boleto::edFatura;
                b.Instrucoes << multa << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento")
                             << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
            } else if (!correspondente320) {
                b.EspecieDocumento = boleto::edFatura;
                if (banco != 1) {
                    if (!valorAtualizado) b.Instrucoes << multa;
                    b.Instrucoes << QStringLiteral("***Ordem de pagamento nao quita o boleto***");
                    if (observacaoDiasProtesto == 0)
                        b.Instrucoes << QStringLiteral("Sujeito a protesto apos 03 dias do vencimento");
                }
            }
        }
    } else if (Metodo(metodo, "METODO_H") && banco == 107) {
        b.EspecieDocumento = boleto::edFatura;
        if (!valorAtualizado)
            b.Instrucoes << QStringLiteral("Após o vencimento cobrar R$")
                                + boleto::FormataValorBoleto(t.numero("VALOR") * t.numero("MULTA"))
                                + QStringLiteral(" diários, referentes a mora.");
        b.Instrucoes << QStringLiteral("Crédito empenhado ao banco BBM o pagamento somente pode ser feito por este boleto.");
    }

    if (valorAtualizado)
        b.Instrucoes << QStringLiteral("ESTE BOLETO DESTINA-SE A PAGAMENTO EXCLUSIVO ATÉ A DATA EXPRESSA NO CAMPO VENCIMENTO.")
                     << QStringLiteral("VALOR COBRADO ATUALIZADO COM JUROS, MULTA E DEDUÇÕES DEVIDOS.");
    return texto;
}

} // namespace

LinhaConsulta LinhaAtual(const platform::Dataset& dataset)
{
    return [&dataset](const QString& coluna) { return dataset.field(coluna).value(); };
}

QString CarteiraBoleto(const LinhaConsulta& titulo, const QString& Metodo_Faturamento)
{
    const Leitor t(titulo);
    const int banco = NumeroBanco(t.valor("CODIGO_BANCO"));
    const int registrada = t.inteiro("COBRANCA_REGISTRADA");
    if (!t.nulo("CARTEIRA_IMPRESSAO")) {
        if (banco == 741) return QStringLiteral("19");
        if (banco == 399 && t.inteiro("TIPO_COBRANCA_CARTEIRA") == 0) {
            if (registrada == 1) return QStringLiteral("CSB");
            if (registrada == 0) return QStringLiteral("CNR");
        }
        return t.texto("CARTEIRA_IMPRESSAO");
    }
    if (banco == 453) return QStringLiteral("CS-46");
    if (banco == 422 && Metodo(Metodo_Faturamento, "METODO_H")) return QStringLiteral("02");
    if (banco == 399) return registrada == 1 ? QStringLiteral("CSB") : QStringLiteral("CNR");
    if (banco == 741) return QStringLiteral("19");
    return t.texto("CARTEIRA");
}

std::array<QString, 8> LinhasInstrucao(const QString& textoInstrucao, const QStringList& Instrucoes)
{
    std::array<QString, 8> linhas;
    if (textoInstrucao.trimmed().isEmpty()) {
        for (qsizetype i = 0; i < qMin<qsizetype>(8, Instrucoes.size()); ++i) linhas[i] = Instrucoes[i].left(70);
        return linhas;
    }
    QString resto = textoInstrucao;
    resto.remove(u'\r').remove(u'\n');
    for (QString& linha : linhas) {
        // The blanks between two sentences go first, so that the characters taken off the text
        // are exactly those of the line kept: a sentence cut at 70 goes on in the next line, and
        // no stray "." is left behind to become a line of its own.
        qsizetype inicio = 0;
        while (inicio < resto.size() && resto[inicio].isSpace()) ++inicio;
        resto.remove(0, inicio);
        const qsizetype ponto = resto.indexOf(u'.');
        if (ponto < 0) break;
        linha = resto.left(ponto + 1).trimmed().left(70);
        resto.remove(0, linha.size());
    }
    return linhas;
}

int BancoObservacaoBoleto(const LinhaConsulta& titulo)
{
    const Leitor t(titulo);
    const QString correspondente = TextoBanco(t.valor("BANCO_CORRESPONDENTE"));
    return correspondente.isEmpty() ? NumeroBanco(t.valor("CODIGO_BANCO")) : NumeroBanco(correspondente);
}

BoletoPreenchido PreencheTituloBoleto(const DadosPreenchimento& d)
{
    const Leitor t(d.titulo), agencia(d.agenciaBoleto), cedente(d.dadosCedente);
    BoletoPreenchido r;
    TgbTitulo& b = r.titulo;
    auto& conta = b.Cedente.ContaBancaria;
    const int banco = NumeroBanco(t.valor("CODIGO_BANCO"));

    // Payment place, dates, instalment and the collection's kind.
    if (t.nulo("LOCAL_PAGAMENTO"))
        b.LocalPagamento = banco == 341 ? QStringLiteral("APÓS O VENCIMENTO PAGUE SOMENTE NO ITAÚ") : t.texto("CIDADE");
    else
        b.LocalPagamento = t.texto("LOCAL_PAGAMENTO");
    b.Cedente.LinhaDigitavelRecibPagador = t.texto("LINHA_DIGITAVEL_RECIB_PAGADOR");
    b.DataVencimento = t.data("DATA_VENCIMENTO");
    b.DataJuliana = t.texto("VENCIMENTO_JULIANO");
    b.Parcela = t.texto("PARCELA");
    b.TipoIdentificadorBoleto = t.inteiro("TIPO_IDENTIFICADOR_BOLETO");
    b.CobrancaRegistrada = t.inteiro("COBRANCA_REGISTRADA");

    // The bank: 107 and 741 issue their boletos under 237's rules.
    conta.Banco.setCodigo(banco == 107 || banco == 741 ? QStringLiteral("237") : t.texto("CODIGO_BANCO"));

    // The beneficiary.
    const QString nomeCedente = t.texto("NOME_CEDENTE");
    b.Cedente.Nome = nomeCedente.trimmed().isEmpty() ? cedente.texto("CEDENTE") : nomeCedente;
    if (banco == 604 && d.diferencas.nomeBeneficiario604) b.Cedente.Nome = t.texto("NOME_BENEFICIARIO");
    if (t.inteiro("IMPRIME_ENDERECO_CEDENTE") == 1) b.Cedente.EnderecoCedente = t.texto("ENDERECO_CEDENTE");
    b.Cedente.IdentificacaoEmpresa = t.texto("IDENTIFICACAO_EMPRESA_COBRANCA");
    b.Cedente.CodigoEmpresaBanco = t.texto("CODIGO_EMPRESA_BANCO");
    const QString codigoCedente = t.texto("CODIGO_CEDENTE").trimmed();
    if (banco == 707) {
        b.Cedente.CodigoCedente = CodigoCedente(t, "CODIGO_CEDENTE_DAYCOVAL", 9);
        b.Cedente.DigitoCodigoCedente = t.texto("DIGITO_CEDENTE_DAYCOVAL");
        b.Cedente.CodigoConvenio = t.texto("OPERACAO_DAYCOVAL");
    } else if (banco == 224) {
        b.Cedente.CodigoCedente = CodigoCedente(t, "CODIGO_CEDENTE", 9);
        b.Cedente.DigitoCodigoCedente = t.texto("DIGITO_CEDENTE");
        b.Cedente.CodigoConvenio = t.texto("OPERACAO_DAYCOVAL");
    } else {
        b.Cedente.CodigoCedente = CodigoCedente(t, "CODIGO_CEDENTE", banco == 33 && codigoCedente.size() <= 7 ? 7 : 9);
        b.Cedente.DigitoCodigoCedente = t.texto("DIGITO_CEDENTE");
        b.Cedente.CodigoConvenio = t.texto("CODIGO_EMPRESA_BANCO");
    }
    b.Cedente.Cedente7posicoes = banco == 104 && codigoCedente.size() == 7;

    // The account.
    conta.NumeroConta = t.texto("CONTA_CORRENTE_DEFAULT");
    conta.DigitoConta = t.texto("DIGITO_CONTA_CORRENTE_DEFAULT");
    conta.TipoConta = t.texto("TIPO_CONTA");
    conta.BancoCorrespondente = TextoBanco(t.valor("BANCO_CORRESPONDENTE"));
    conta.UsoBanco = t.texto("USO_BANCO_COBRANCA");
    conta.ImprimirDigitoBoleto = t.inteiro("IMPRIME_DIGITO_VERIFICADOR");
    conta.CIP = t.texto("CIP");
    conta.NossoNumeroRegraPadrao = t.inteiro("NOSSO_NUMERO_REGRA_PADRAO");
    conta.BoletoResponsabilidade = t.nulo("BOLETO_RESPONSABILIDADE") ? QStringLiteral("B") : t.texto("BOLETO_RESPONSABILIDADE");
    b.AceiteDocumento = t.texto("ACEITE_COBRANCA") == u"S" ? boleto::adSim : boleto::adNao;
    if (banco == 246 || banco == 643) b.Cedente.CodigoConvenio = t.texto("CODIGO_CONVENIO_PAGAMENTO");
    if (banco == 453) {
        const QString identificacao = t.texto("IDENTIFICACAO_EMPRESA_COBRANCA");
        conta.TipoContrato = identificacao.mid(4, 2);
        conta.NumeroContrato = identificacao.mid(6, 7);
        conta.DigitoContrato = identificacao.mid(13, 1);
    }
    if (NumeroBanco(conta.BancoCorrespondente) == 320) {
        b.Cedente.RazaoSocial = cedente.texto("CEDENTE");
        b.Cedente.NumeroCPFCGC = frame::Formata15Digitos(cedente.texto("CGC"));
        PreencheEndereco(b.Cedente.Endereco, cedente);
    }
    if (conta.Banco.Codigo() == u"399" && t.inteiro("COBRANCA_REGISTRADA") == 0) {
        b.Cedente.Endereco.Rua = t.texto("ENDERECO_CEDENTE");
        b.Cedente.Endereco.Complemento = t.texto("COMPLEMENTO_CEDENTE");
    }

    // Agency and accounts of Q_AgenciaBoleto, kept for the homologation key as well.
    conta.CodigoAgencia = agencia.texto("CODIGO_AGENCIA_DEFAULT");
    conta.DigitoAgencia = agencia.texto("DIGITO_AGENCIA_DEFAULT");
    conta.CodigoAgenciaCorrespondente = agencia.texto("CODIGO_AGENCIA_CORRESPONDENTE");
    conta.DigitoAgenciaCorrespondente = agencia.texto("DIGITO_AGENCIA_CORRESPONDENTE");
    conta.NumeroContaCorrespondente = agencia.texto("NUMERO_CONTA_CORRESPONDENTE");
    conta.DigitoContaCorrespondente = agencia.texto("DIGITO_CONTA_CORRESPONDENTE");
    conta.PostoAgencia = agencia.texto("POSTO_AGENCIA");
    r.V_PostoAgencia = conta.PostoAgencia;
    r.V_DadosAgenciaBoleto = QStringList{conta.CodigoAgencia, conta.DigitoAgencia, conta.CodigoAgenciaCorrespondente,
                                         conta.DigitoAgenciaCorrespondente, conta.NumeroContaCorrespondente,
                                         conta.DigitoContaCorrespondente}
                                 .join(u'|');

    // The document.
    b.DataDocumento = t.data("DATA_EMISSAO");
    b.NumeroDocumento = frame::NomeArquivoValido(t.texto("NUMERO_TITULO"));
    b.DataProcessamento = d.agora.date();
    b.NossoNumero = d.NumeroBoletoTitulo;
    b.Carteira = CarteiraBoleto(d.titulo, d.Metodo_Faturamento);
    b.ValorDocumento = t.dinheiro("VALOR");

    // Discount, abatement and interest: none on a boleto of the updated value, which has them
    // in its amount already.
    if (d.OpcaoValor != 2) {
        const QString& metodo = d.Metodo_Faturamento;
        if (Metodo(metodo, "METODO_C") || Metodo(metodo, "METODO_H") || Metodo(metodo, "METODO_E")) {
            b.ValorAbatimento = t.dinheiro("VALOR_DESCONTO");
            if (Metodo(metodo, "METODO_E")) b.DataAbatimento = t.data("DATA_DESCONTO");
        } else {
            b.DataDesconto = t.data("DATA_DESCONTO");
            b.ValorDesconto = t.dinheiro("VALOR_DESCONTO");
        }
        b.ValorMoraJuros = Metodo(d.Calculo_Mora, "METODO_C")
                               ? Money::fromDouble(t.numero("MORA_DIARIA") / 100 * t.numero("VALOR"))
                               : t.dinheiro("MORA_DIARIA");
    }

    int observacaoValorAbatimento = 0, observacaoDiasProtesto = 0;
    const QString textoInstrucao = PreencheInstrucoes(b, t, cedente, d, banco, observacaoValorAbatimento,
                                                      observacaoDiasProtesto, r.V_ObservacaoBoleto);

    // The payer.
    b.Sacado.Nome = t.texto("NOME_CLIENTE");
    if (t.texto("TIPO_INSCRICAO").trimmed() == u"F") {
        b.Sacado.TipoInscricao = boleto::tiPessoaFisica;
        b.Sacado.NumeroCPFCGC = t.texto("CNPJ_CLIENTE");
    } else {
        b.Sacado.TipoInscricao = boleto::tiPessoaJuridica;
        b.Sacado.NumeroCPFCGC = frame::Formata15Digitos(t.texto("CNPJ_CLIENTE"));
    }
    PreencheEndereco(b.Sacado.Endereco, t);

    // The abatement of the title's instructions, unless its instruction text states it already.
    if (platform::valueOrZero(d.DESCONTO_ABATIMENTO_BOLETO) == 1
        && (observacaoValorAbatimento == 0 || d.diferencas.abatimentoComTexto))
        b.DescontoAbatimento = t.dinheiro("DESCONTO_ABATIMENTO");

    if (!t.nulo("BANCO_CORRESPONDENTE") || t.inteiro("IMPRIME_SACADOR_AVALISTA") == 1) {
        b.SacadoAvalista.Nome = t.texto("SACADOR_AVALISTA");
        b.SacadoAvalista.NumeroCPFCGC = d.inscricaoSacadorAvalista;
    }
    if (!platform::isNull(d.IMPRIME_COMPROVANTE_ENTREGA) && platform::valueOrZero(d.IMPRIME_COMPROVANTE_ENTREGA) == 1)
        b.ImprimeComprovanteEntrega = boleto::aSim;

    const boleto::TgbCobCodBar codigo = b.CodigoBarra();
    r.CodigoBarras = codigo.Codigo;
    r.LinhaDigitavel = codigo.LinhaDigitavel();
    r.LocalPagamento = b.LocalPagamento.left(70);
    r.LinhasInstrucao = LinhasInstrucao(textoInstrucao, b.Instrucoes);
    return r;
}

} // namespace tulva::boleto_issuing
