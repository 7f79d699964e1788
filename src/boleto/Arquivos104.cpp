// Bank 104's collection files for the collection component (TgbCobranca): the remittance in
// CNAB 240 or CNAB 400, and the return of either layout. Each record is written as the bank's
// table reads, one line per field; the returns are read through the positions of
// PosicoesRetorno.h.
#include "boleto/Bancos.h"

#include "boleto/CamposBoleto.h"
#include "boleto/Cobranca.h"
#include "boleto/RegistroArquivo.h"
#include "platform/Error.h"

#include <optional>

namespace tulva::boleto {

using namespace campos;

namespace {

QString TamanhoDiferente(int largura, qsizetype tamanho)
{
    return QStringLiteral("Tamanho de registro diferente de %1 bytes. Tamanho = %2 bytes").arg(largura).arg(tamanho);
}

// The start both readers share: no titles; a file whose first record has the layout's width sets
// the layout, any other sets laOutro and is refused.
LinhaRetorno AbreRetorno(TgbCobranca& c, const QStringList& retorno, int largura, TLayoutArquivo layout)
{
    c.Titulos().Clear();
    if (retorno.isEmpty()) RecusaRetornoVazio();
    const LinhaRetorno header(retorno[0], 1);
    if (header.tamanho() != largura) {
        c.LayoutArquivo = laOutro;
        throw platform::Error(TamanhoDiferente(largura, header.tamanho()));
    }
    c.LayoutArquivo = layout;
    return header;
}

// Every line of a return has the layout's width: a line cut short would read its fields from
// whatever it has and give wrong amounts, so it refuses the file.
void ConfereLarguras(const QStringList& linhas, int largura)
{
    for (int i = 0; i < linhas.size(); ++i)
        if (linhas[i].size() != largura) RecusaLinhaRetorno(i + 1, TamanhoDiferente(largura, linhas[i].size()));
}

[[noreturn]] void RecusaLayout(const TgbCobranca& c, const char* layout)
{
    throw platform::Error(c.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout ")
                          + QString::fromLatin1(layout));
}

// ---- CNAB 240 remittance.
//
// The headers carry layout versions "030" (file) and "020" (batch) and segment P an 11-digit
// nosso número: the bank's older 240 layout, which accounts registered for this component still
// use. The FEBRABAN 240 writer of the collection files writes the bank's current form instead.

// DVAC, the agency-account digit: modulo 11 (base 9) of the agency to 5 and the account to 12.
QString Dvac(const TgbTitulo& t) { return M11(QString(Ag(t, 5) + Cc(t, 12)), 9); }

// The beneficiary's inscription type in the two headers: "1", "2", "3".
QString InscricaoCedente240(const TgbTitulo& t) { return TipoInscricao(t.Cedente.TipoInscricao).right(1); }

// The payer's inscription type in segment Q: "1", "2", "9".
QString InscricaoSacado240(const TgbPessoa& sacado)
{
    switch (sacado.TipoInscricao) {
    case tiPessoaFisica: return QStringLiteral("1");
    case tiPessoaJuridica: return QStringLiteral("2");
    case tiOutro: break;
    }
    return QStringLiteral("9");
}

// The command code of segments P and Q.
std::optional<QString> Comando240(TTipoOcorrencia ocorrencia)
{
    switch (ocorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaConcederDesconto: return QStringLiteral("07");
    case toRemessaCancelarDesconto: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("10");
    case toRemessaDispensarJuros:
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("31");
    default: return std::nullopt;
    }
}

// The species code of segment P.
QString Especie240(TEspecieDocumento especie)
{
    switch (especie) {
    case edCheque: return QStringLiteral("01");
    case edDuplicataMercantil: return QStringLiteral("02");
    case edDuplicataMercantialIndicacao: return QStringLiteral("03");
    case edDuplicataServico: return QStringLiteral("04");
    case edDuplicataServicoIndicacao: return QStringLiteral("05");
    case edDuplicataRural: return QStringLiteral("06");
    case edLetraCambio: return QStringLiteral("07");
    case edNotaCreditoComercial: return QStringLiteral("08");
    case edNotaCreditoExportacao: return QStringLiteral("09");
    case edNotaCreditoIndustrial: return QStringLiteral("10");
    case edNotaCreditoRural: return QStringLiteral("11");
    case edNotaPromissoria: return QStringLiteral("12");
    case edNotaPromissoriaRural: return QStringLiteral("13");
    case edTriplicataMercantil: return QStringLiteral("14");
    case edTriplicataServico: return QStringLiteral("15");
    case edNotaSeguro: return QStringLiteral("16");
    case edRecibo: return QStringLiteral("17");
    case edFatura: return QStringLiteral("18");
    case edNotaDebito: return QStringLiteral("19");
    case edApoliceSeguro: return QStringLiteral("20");
    case edMensalidadeEscolar: return QStringLiteral("21");
    case edParcelaConsorcio: return QStringLiteral("22");
    default: return QStringLiteral("99");
    }
}

QString Emissao240(TEmissaoBoleto emissao)
{
    switch (emissao) {
    case ebBancoEmite: return QStringLiteral("11");
    case ebClienteEmite: return QStringLiteral("22");
    case ebBancoReemite: return QStringLiteral("41");
    case ebBancoNaoReemite: return QStringLiteral("52");
    }
    return QStringLiteral("22");
}

// Interest or discount: "1", its date (zeros when none) and its amount when there is an amount;
// otherwise the code of "none" and 23 zeros.
QString Encargo240(const TgbTitulo& t, Money valor, const QDate& data, QStringView semValor, const QString& campo)
{
    if (valor > Money()) return u'1' + Data8(data) + DinheiroTitulo(t, valor, 15, campo);
    return semValor.toString() + Zeros(23);
}

// Protest or write-off: "1" and the whole days from the due date when the date is later than it;
// otherwise the code of "none". A count wider than its digits refuses the title (a protest at 120
// days must not go out as 20), and so does a date with no due date to count from.
QString Prazo240(const TgbTitulo& t, const QDate& data, int digitos, QStringView semPrazo, const QString& campo)
{
    if (!data.isValid() || (t.DataVencimento.isValid() && data <= t.DataVencimento)) return semPrazo.toString();
    if (!t.DataVencimento.isValid()) RecusaTituloRemessa(t, QStringLiteral("%1 sem data de vencimento").arg(campo));
    const qint64 dias = t.DataVencimento.daysTo(data);
    if (QString::number(dias).size() > digitos)
        RecusaTituloRemessa(t, QStringLiteral("%1 de %2 dias não cabe em %3 posições").arg(campo).arg(dias).arg(digitos));
    return u'1' + N(dias, digitos);
}

QString HeaderArquivo240(const TgbCobranca& c, const TgbTitulo& t)
{
    const QString hora = c.DataArquivo.isValid() ? c.DataArquivo.time().toString(QStringLiteral("hhmmss")) : Zeros(6);
    const QStringView teste = c.TipoMovimento == tmRemessaTeste ? u"REMESSA-TESTE" : u"";
    return MontaRegistro(240, {
        {1,   3,  QStringLiteral("104")},
        {4,   4,  QStringLiteral("0000")},
        {8,   1,  QStringLiteral("0")},
        {9,   9,  Brancos(9)},
        {18,  1,  InscricaoCedente240(t)},
        {19,  14, N(t.Cedente.NumeroCPFCGC, 14)},
        {33,  16, N(t.Cedente.CodigoCedente, 16)},
        {49,  4,  Brancos(4)},
        {53,  5,  Ag(t, 5)},
        {58,  1,  DAg(t)},
        {59,  12, Cc(t, 12)},
        {71,  1,  DCc(t)},
        {72,  1,  Dvac(t)},
        {73,  30, X(t.Cedente.Nome, 30)},
        {103, 30, X(u"CAIXA ECONOMICA FEDERAL", 30)},
        {133, 10, Brancos(10)},
        {143, 1,  QStringLiteral("1")},
        {144, 8,  Data8(c.DataArquivo.date())},
        {152, 6,  hora},
        {158, 6,  N(c.NumeroArquivo, 6)},
        {164, 3,  QStringLiteral("030")},
        {167, 5,  QStringLiteral("00000")},
        {172, 20, Brancos(20)},
        {192, 20, X(teste, 20)},
        {212, 29, Brancos(29)},
    });
}

QString HeaderLote240(const TgbCobranca& c, const TgbTitulo& t)
{
    return MontaRegistro(240, {
        {1,   3,  QStringLiteral("104")},
        {4,   4,  QStringLiteral("0001")},   // the only batch
        {8,   1,  QStringLiteral("1")},
        {9,   1,  QStringLiteral("R")},
        {10,  2,  QStringLiteral("01")},
        {12,  2,  QStringLiteral("00")},
        {14,  3,  QStringLiteral("020")},
        {17,  1,  Brancos(1)},
        {18,  1,  InscricaoCedente240(t)},
        {19,  15, N(t.Cedente.NumeroCPFCGC, 15)},
        {34,  16, N(t.Cedente.CodigoCedente, 16)},
        {50,  4,  Brancos(4)},
        {54,  5,  Ag(t, 5)},
        {59,  1,  DAg(t)},
        {60,  12, Cc(t, 12)},
        {72,  1,  DCc(t)},
        {73,  1,  Dvac(t)},
        {74,  30, X(t.Cedente.Nome, 30)},
        {104, 80, Brancos(80)},              // two message fields of 40
        {184, 8,  N(c.NumeroArquivo, 8)},
        {192, 8,  Data8(c.DataArquivo.date())},
        {200, 41, Brancos(41)},
    });
}

// k: the title's position in the list, from 0.
QString SegmentoP(const TgbTitulo& t, int k, const QString& comando)
{
    return MontaRegistro(240, {
        {1,   3,  QStringLiteral("104")},
        {4,   4,  QStringLiteral("0001")},
        {8,   1,  QStringLiteral("3")},
        {9,   5,  N(2 * k + 1, 5)},
        {14,  1,  QStringLiteral("P")},
        {15,  1,  Brancos(1)},
        {16,  2,  comando},
        {18,  5,  Ag(t, 5)},
        {23,  1,  DAg(t)},
        {24,  12, Cc(t, 12)},
        {36,  1,  DCc(t)},
        {37,  1,  Dvac(t)},
        {38,  9,  Brancos(9)},
        {47,  11, NN(t, 11)},
        {58,  3,  QStringLiteral("111")},
        {61,  2,  Emissao240(t.EmissaoBoleto)},
        {63,  11, N(t.SeuNumero, 11)},
        {74,  4,  Brancos(4)},
        {78,  8,  Data8(t.DataVencimento)},
        {86,  15, DinheiroTitulo(t, t.ValorDocumento, 15, QStringLiteral("Valor do documento"))},
        {101, 5,  QStringLiteral("00000")},
        {106, 1,  Brancos(1)},
        {107, 2,  Especie240(t.EspecieDocumento)},
        {109, 1,  t.AceiteDocumento == adSim ? QStringLiteral("A") : QStringLiteral("N")},
        {110, 8,  Data8(t.DataDocumento)},
        {118, 24, Encargo240(t, t.ValorMoraJuros, t.DataMoraJuros, u"4", QStringLiteral("Valor de mora/juros"))},
        {142, 24, Encargo240(t, t.ValorDesconto, t.DataDesconto, u"0", QStringLiteral("Valor de desconto"))},
        {166, 15, DinheiroTitulo(t, t.ValorIOF, 15, QStringLiteral("Valor de IOF"))},
        {181, 15, DinheiroTitulo(t, t.ValorAbatimento, 15, QStringLiteral("Valor de abatimento"))},
        {196, 25, X(t.SeuNumero, 25)},
        {221, 3,  Prazo240(t, t.DataProtesto, 2, u"300", QStringLiteral("Prazo de protesto"))},
        {224, 4,  Prazo240(t, t.DataBaixa, 3, u"2000", QStringLiteral("Prazo de baixa"))},
        {228, 2,  QStringLiteral("09")},
        {230, 11, Brancos(11)},
    });
}

QString SegmentoQ(const TgbTitulo& t, int k, const QString& comando)
{
    const TgbPessoa& sacado = t.Sacado;
    return MontaRegistro(240, {
        {1,   3,  QStringLiteral("104")},
        {4,   4,  QStringLiteral("0001")},
        {8,   1,  QStringLiteral("3")},
        {9,   5,  N(2 * k + 2, 5)},
        {14,  1,  QStringLiteral("Q")},
        {15,  1,  Brancos(1)},
        {16,  2,  comando},
        {18,  1,  InscricaoSacado240(sacado)},
        {19,  15, N(sacado.NumeroCPFCGC, 15)},
        {34,  40, X(sacado.Nome, 40)},
        {74,  40, EnderecoRemessa(sacado, 40)},
        {114, 15, X(sacado.Endereco.Bairro, 15)},
        {129, 8,  CepRemessa(sacado.Endereco.CEP)},
        {137, 15, X(sacado.Endereco.Cidade, 15)},
        {152, 2,  UfRemessa(sacado.Endereco.Estado)},
        {154, 1,  QStringLiteral("0")},
        {155, 15, Zeros(15)},
        {170, 71, Brancos(71)},
    });
}

// registros: the records of the file up to this one (file header, batch header, the segments).
QString TrailerLote240(int registros)
{
    return MontaRegistro(240, {
        {1,  3,   QStringLiteral("104")},
        {4,  4,   QStringLiteral("0001")},
        {8,  1,   QStringLiteral("5")},
        {9,  9,   Brancos(9)},
        {18, 6,   N(registros, 6)},
        {24, 6,   QStringLiteral("000000")},
        {30, 17,  Zeros(17)},
        {47, 23,  Brancos(23)},
        {70, 6,   QStringLiteral("000000")},
        {76, 17,  Zeros(17)},
        {93, 148, Brancos(148)},
    });
}

// registros: every record of the file, this one included.
QString TrailerArquivo240(int registros)
{
    return MontaRegistro(240, {
        {1,  3,   QStringLiteral("104")},
        {4,  4,   QStringLiteral("9999")},
        {8,  1,   QStringLiteral("9")},
        {9,  9,   Brancos(9)},
        {18, 6,   QStringLiteral("000001")},   // one batch
        {24, 6,   N(registros, 6)},
        {30, 211, Brancos(211)},
    });
}

// ---- CNAB 400 remittance.

QString Header400(const TgbCobranca& c, const TgbTitulo& t)
{
    return MontaRegistro(400, {
        {1,   11,  QStringLiteral("01REMESSA01")},
        {12,  15,  X(u"COBRANCA", 15)},
        {27,  4,   Ag(t, 4)},
        {31,  11,  Cc(t, 11)},
        {42,  1,   X(Conta(t).DigitoConta, 1)},
        {43,  4,   Brancos(4)},
        {47,  30,  X(t.Cedente.Nome, 30)},
        {77,  3,   BancoDoTitulo(t)},
        {80,  15,  X(u"C ECON FEDERAL", 15)},
        {95,  6,   Data6(c.DataArquivo.date())},
        {101, 289, Brancos(289)},
        {390, 5,   N(c.NumeroArquivo, 5)},
        {395, 6,   QStringLiteral("000001")},
    });
}

// k: the title's position in the list, from 0. The layout has no command, species or acceptance
// of the title's own: every detail registers ("01") a "09" title not accepted ("N").
QString Detalhe400(const TgbTitulo& t, int k)
{
    const TgbPessoa& sacado = t.Sacado;
    return MontaRegistro(400, {
        {1,   1,  QStringLiteral("1")},
        {2,   2,  TipoInscricao(t.Cedente.TipoInscricao)},
        {4,   14, N(t.Cedente.NumeroCPFCGC, 14)},
        {18,  4,  Ag(t, 4)},
        {22,  11, Cc(t, 11)},
        {33,  1,  X(Conta(t).DigitoConta, 1)},
        {34,  2,  Brancos(2)},
        {36,  2,  QStringLiteral("00")},
        {38,  25, X(t.SeuNumero, 25)},
        {63,  10, NN(t, 10)},
        {73,  1,  N(t.DigitoNossoNumero(), 1)},
        {74,  3,  Brancos(3)},
        {77,  30, X(t.Instrucoes.join(QStringLiteral("  ")), 30)},   // each line break as two blanks
        {107, 2,  Cart(t, 2)},
        {109, 2,  QStringLiteral("01")},
        {111, 10, X(t.SeuNumero, 10)},
        {121, 6,  Data6(t.DataVencimento)},
        {127, 13, DinheiroTitulo(t, t.ValorDocumento, 13, QStringLiteral("Valor do documento"))},
        {140, 3,  BancoDoTitulo(t)},
        {143, 5,  QStringLiteral("00000")},
        {148, 2,  QStringLiteral("09")},
        {150, 1,  QStringLiteral("N")},
        {151, 6,  Data6(t.DataDocumento)},
        {157, 4,  Brancos(4)},
        {161, 58, Zeros(58)},
        {219, 2,  TipoInscricao(sacado.TipoInscricao)},
        {221, 14, N(sacado.NumeroCPFCGC, 14)},
        {235, 40, X(sacado.Nome, 40)},
        {275, 40, EnderecoRemessa(sacado, 40)},
        {315, 12, X(sacado.Endereco.Bairro, 12)},
        {327, 8,  CepRemessa(sacado.Endereco.CEP)},
        {335, 15, X(sacado.Endereco.Cidade, 15)},
        {350, 2,  UfRemessa(sacado.Endereco.Estado)},
        {352, 16, Zeros(16)},
        {368, 22, Brancos(22)},
        {390, 4,  QStringLiteral("0000")},
        {394, 1,  QStringLiteral("1")},
        {395, 6,  N(k + 2, 6)},
    });
}

// ---- Returns.

// The occurrence of a CNAB 240 segment T.
TTipoOcorrencia OcorrenciaRetorno240(qint64 codigo)
{
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: case 30: return toRetornoRegistroRecusado;
    case 6: case 17: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 12: return toRetornoRecebimentoInstrucaoConcederAbatimento;
    case 13: return toRetornoRecebimentoInstrucaoCancelarAbatimento;
    case 14: return toRetornoRecebimentoInstrucaoAlterarVencimento;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 24: return toRetornoRetiradoDeCartorio;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoComandoRecusado;
    case 27: return toRetornoRecebimentoInstrucaoAlterarDados;
    case 28: return toRetornoDebitoTarifas;
    case 36: return toRetornoRecebimentoInstrucaoConcederDesconto;
    case 37: return toRetornoRecebimentoInstrucaoCancelarDesconto;
    case 43: return toRetornoProtestoOuSustacaoEstornado;
    case 44: return toRetornoBaixaOuLiquidacaoEstornada;
    case 45: return toRetornoDadosAlterados;
    default: return toRetornoOutrasOcorrencias;
    }
}

// The occurrence of a CNAB 400 detail.
TTipoOcorrencia OcorrenciaRetorno400(qint64 codigo)
{
    switch (codigo) {
    case 1: return toRetornoRegistroConfirmado;
    case 2: case 23: case 24: return toRetornoBaixado;
    case 3: return toRetornoAbatimentoConcedido;
    case 4: return toRetornoAbatimentoCancelado;
    case 5: return toRetornoVencimentoAlterado;
    case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 30: return toRetornoDadosAlterados;
    case 20: return toRetornoTituloEmSer;
    case 21: case 22: return toRetornoLiquidado;
    case 25: return toRetornoProtestado;
    case 26: return toRetornoEncaminhadoACartorio;
    case 27: return toRetornoProtestoSustado;
    case 28: case 29: return toRetornoProtestoOuSustacaoEstornado;
    case 31: case 32: return toRetornoDebitoTarifas;
    case 33: return toRetornoBaixaOuLiquidacaoEstornada;
    case 99: return toRetornoRegistroRecusado;
    default: return toRetornoOutrasOcorrencias;
    }
}

// A detail of the only batch of a CNAB 240 return: a segment T or U. Anything else (a second
// batch, another segment) refuses the file.
void ConfereDetalhe240(const LinhaRetorno& linha)
{
    namespace r = retorno104Cnab240;
    if (linha.eh(r::TipoRegistro, u"1") || linha.eh(r::TipoRegistro, u"5"))
        linha.recusa(QStringLiteral("o arquivo tem mais de um lote; o retorno de cobrança tem um lote só"));
    if (!linha.eh(r::TipoRegistro, u"3"))
        linha.recusa(QStringLiteral("registro do tipo \"%1\" dentro do lote").arg(linha.texto(r::TipoRegistro)));
    if (!linha.eh(r::Segmento, u"T") && !linha.eh(r::Segmento, u"U"))
        linha.recusa(QStringLiteral("segmento \"%1\" no lote; o retorno de cobrança tem só segmentos T e U")
                         .arg(linha.texto(r::Segmento)));
}

void LeSegmentoT(const LinhaRetorno& linha, TgbTitulo& t)
{
    namespace r = retorno104Cnab240;
    t.TipoOcorrencia = OcorrenciaRetorno240(linha.inteiro(r::Ocorrencia, "ocorrência"));
    t.NossoNumero = linha.texto(r::NossoNumero);
    t.SeuNumero = linha.texto(r::SeuNumero);
    t.DataVencimento = linha.data8(r::Vencimento, "vencimento");
    t.ValorDocumento = linha.valor(r::Valor, "valor do documento");
    t.Sacado.TipoInscricao = InscricaoRetorno(linha.texto(r::TipoInscricaoSacado), u"1", u"2");
    t.Sacado.NumeroCPFCGC = linha.texto(r::DocumentoSacado);
    t.Sacado.Nome = linha.texto(r::NomeSacado).trimmed();
    t.ValorDespesaCobranca = linha.valor(r::DespesaCobranca, "despesa de cobrança");
    t.MotivoRejeicaoComando = linha.texto(r::Motivos);
}

void LeSegmentoU(const LinhaRetorno& linha, TgbTitulo& t)
{
    namespace r = retorno104Cnab240;
    t.ValorMoraJuros = linha.valor(r::Juros, "juros");
    t.ValorDesconto = linha.valor(r::Desconto, "desconto");
    t.ValorAbatimento = linha.valor(r::Abatimento, "abatimento");
    t.ValorIOF = linha.valor(r::Iof, "IOF");
    t.ValorOutrasDespesas = linha.valor(r::OutrasDespesas, "outras despesas");
    t.ValorOutrosCreditos = linha.valor(r::OutrosCreditos, "outros créditos");
    t.DataCredito = linha.data8(r::DataCredito, "data de crédito");   // zeros: not a payment
}

void LeDetalhe400(const LinhaRetorno& linha, TgbTitulo& t)
{
    namespace r = retorno104Cnab400;
    t.Cedente.TipoInscricao = InscricaoRetorno(linha.texto(r::TipoInscricao), u"01", u"02");
    t.Cedente.NumeroCPFCGC = linha.texto(r::Documento);
    t.SeuNumero = linha.texto(r::SeuNumero);
    t.ValorDocumento = linha.valor(r::Valor, "valor do documento");
    t.ValorIOF = linha.valor(r::Iof, "IOF");
    t.ValorAbatimento = linha.valor(r::Abatimento, "abatimento");
    t.ValorDesconto = linha.valor(r::Desconto, "desconto");
    t.ValorMoraJuros = linha.valor(r::Juros, "juros");
    t.ValorOutrosCreditos = linha.valor(r::OutrosCreditos, "outros créditos");
    t.NossoNumero = linha.texto(r::NossoNumero);
    TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    conta.CodigoAgencia = linha.texto(r::Agencia);
    conta.NumeroConta = linha.texto(r::Conta);
    conta.DigitoConta = linha.texto(r::DigitoConta);
    t.TipoOcorrencia = OcorrenciaRetorno400(linha.inteiro(r::Ocorrencia, "ocorrência"));
    t.MotivoRejeicaoComando = linha.texto(r::Ocorrencia);
    t.Carteira = linha.texto(r::Carteira);
    t.ValorDespesaCobranca = linha.valor(r::DespesaCobranca, "despesa de cobrança");
    t.DataCredito = linha.data6(r::DataCredito, "data de crédito");   // zeros: not a payment
    t.Sacado.Nome = linha.texto(r::NomeSacado);
}

} // namespace

bool TgbBanco104::GerarRemessa(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    switch (ACobranca.LayoutArquivo) {
    case laCNAB240: return GerarRemessaCNAB240(ACobranca, Remessa);
    case laCNAB400: return GerarRemessaCNAB400(ACobranca, Remessa);
    case laOutro: break;
    }
    return false;
}

bool TgbBanco104::LerRetorno(TgbCobranca& ACobranca, QStringList& Retorno) const
{
    ACobranca.Titulos().Clear();
    if (Retorno.isEmpty()) RecusaRetornoVazio();
    const qsizetype tamanho = Retorno.first().size();
    if (tamanho == 240) {
        ACobranca.LayoutArquivo = laCNAB240;
        return LerRetornoCNAB240(ACobranca, Retorno);
    }
    if (tamanho == 400) {
        ACobranca.LayoutArquivo = laCNAB400;
        return LerRetornoCNAB400(ACobranca, Retorno);
    }
    ACobranca.LayoutArquivo = laOutro;
    throw platform::Error(QStringLiteral("Tamanho de registro inválido: %1").arg(tamanho));
}

// The lines are built apart and handed over whole: a refused title leaves the list empty.
bool TgbBanco104::GerarRemessaCNAB240(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    Remessa.clear();
    const TgbTituloList& titulos = ACobranca.Titulos();
    if (titulos.Count() == 0) throw platform::Error(QStringLiteral("Não há títulos para gerar remessa"));
    const auto confereBanco = [this](const TgbTitulo& t) {
        if (BancoDoTitulo(t) != Codigo())
            throw platform::Error(QStringLiteral("O título (Nosso Número: %1) não pertence ao banco %2 (%3)")
                                      .arg(t.NossoNumero, Codigo(), GetNomeBanco()));
    };
    const TgbTitulo& primeiro = titulos.Items(0);
    confereBanco(primeiro);
    QStringList linhas{HeaderArquivo240(ACobranca, primeiro), HeaderLote240(ACobranca, primeiro)};
    for (int k = 0; k < titulos.Count(); ++k) {
        const TgbTitulo& t = titulos.Items(k);
        confereBanco(t);
        const std::optional<QString> comando = Comando240(t.TipoOcorrencia);
        if (!comando) RecusaOcorrenciaRemessa(t);
        linhas << SegmentoP(t, k, *comando) << SegmentoQ(t, k, *comando);
    }
    const int n = titulos.Count();
    linhas << TrailerLote240(2 * n + 2) << TrailerArquivo240(2 * n + 4);
    Remessa = std::move(linhas);
    return true;
}

// The layout registers titles only: a title that asks for anything else (a write-off, a new due
// date) is refused rather than sent as a new registration.
bool TgbBanco104::GerarRemessaCNAB400(TgbCobranca& ACobranca, QStringList& Remessa) const
{
    Remessa.clear();
    const TgbTituloList& titulos = ACobranca.Titulos();
    if (titulos.Count() == 0) throw platform::Error(QStringLiteral("Não há títulos para gerar remessa"));
    QStringList linhas{Header400(ACobranca, titulos.Items(0))};
    for (int k = 0; k < titulos.Count(); ++k) {
        const TgbTitulo& t = titulos.Items(k);
        ConfereBancoTitulo(*this, t);
        if (t.TipoOcorrencia != toRemessaRegistrar) RecusaOcorrenciaRemessa(t);
        linhas << Detalhe400(t, k);
    }
    linhas << Trailer400(titulos.Count() + 2);
    Remessa = std::move(linhas);
    return true;
}

// The titles are read apart and handed over with the file's date and number only when the whole
// file was read: a refused line leaves Titulos empty. Each segment T starts a title of its own, so
// a T without its U carries no amounts or credit date of the title before.
bool TgbBanco104::LerRetornoCNAB240(TgbCobranca& ACobranca, const QStringList& Retorno) const
{
    namespace r = retorno104Cnab240;
    const LinhaRetorno header = AbreRetorno(ACobranca, Retorno, 240, laCNAB240);
    if (!header.eh(r::Arquivo, u"2")) RecusaLayout(ACobranca, "CNAB240");
    if (!header.eh(r::Banco, Codigo())) RecusaBancoRetorno(*this);
    if (!header.eh(r::TipoRegistro, u"0"))
        throw platform::Error(QStringLiteral(
            "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"));
    if (Retorno.size() < 2 || !LinhaRetorno(Retorno[1], 2).eh(r::Lote, u"T01"))
        throw platform::Error(QStringLiteral("Este não é um lote de retorno de cobrança"));
    ConfereLarguras(Retorno, 240);
    const int total = int(Retorno.size());
    if (total < 4 || !LinhaRetorno(Retorno[total - 2], total - 1).eh(r::TipoRegistro, u"5")
        || !LinhaRetorno(Retorno[total - 1], total).eh(r::TipoRegistro, u"9"))
        RecusaLinhaRetorno(total, QStringLiteral("arquivo incompleto: faltam o trailer do lote e o do arquivo no fim"));

    const LinhaRetorno lote(Retorno[1], 2);
    const QDate data = lote.data8(r::DataArquivo, "data do arquivo");
    const qint64 numero = lote.inteiro(r::NumeroArquivo, "número do arquivo");

    // What every title of the file takes from the header: the beneficiary and its account.
    TgbTitulo modelo;
    modelo.Cedente.TipoInscricao = InscricaoRetorno(header.texto(r::TipoInscricao), u"1", u"2");
    modelo.Cedente.NumeroCPFCGC = header.texto(r::Documento);
    modelo.Cedente.CodigoCedente = header.texto(r::CodigoCedente);
    modelo.Cedente.Nome = header.texto(r::NomeCedente).trimmed();
    TgbContaBancaria& conta = modelo.Cedente.ContaBancaria;
    conta.Banco.setCodigo(header.texto(r::Banco));
    conta.CodigoAgencia = header.texto(r::Agencia);
    conta.DigitoAgencia = header.texto(r::DigitoAgencia);
    conta.NumeroConta = header.texto(r::Conta);
    conta.DigitoConta = header.texto(r::DigitoConta);

    TgbTituloList lidos;
    const int fimDoLote = total - 2;   // index of the batch trailer
    for (int i = 2; i < fimDoLote;) {
        const LinhaRetorno segmentoT(Retorno[i], i + 1);
        ConfereDetalhe240(segmentoT);
        if (!segmentoT.eh(r::Segmento, u"T")) segmentoT.recusa(QStringLiteral("segmento U sem o segmento T do seu título"));
        TgbTitulo t = modelo;
        LeSegmentoT(segmentoT, t);
        ++i;
        if (i < fimDoLote) {
            const LinhaRetorno segmentoU(Retorno[i], i + 1);
            ConfereDetalhe240(segmentoU);
            if (segmentoU.eh(r::Segmento, u"U")) {
                LeSegmentoU(segmentoU, t);
                ++i;
            }
        }
        lidos.Add(t);
    }
    EntregaRetorno(ACobranca, data, numero, lidos);
    return true;
}

// As the CNAB 240 reader: the titles and the file's date and number are handed over only when
// the whole file was read.
bool TgbBanco104::LerRetornoCNAB400(TgbCobranca& ACobranca, const QStringList& Retorno) const
{
    namespace r = retorno104Cnab400;
    const LinhaRetorno header = AbreRetorno(ACobranca, Retorno, 400, laCNAB400);
    if (!header.eh(r::Identificacao, u"02RETORNO01COBRANCA")) RecusaLayout(ACobranca, "CNAB400");
    if (!header.eh(r::Banco, Codigo())) RecusaBancoRetorno(*this);
    ConfereLarguras(Retorno, 400);
    const int total = int(Retorno.size());
    if (total < 2 || !Retorno.last().startsWith(u'9'))
        RecusaLinhaRetorno(total, QStringLiteral("arquivo incompleto: falta o trailer no fim"));

    const QDate data = header.data6(r::DataArquivo, "data do arquivo");
    const qint64 numero = header.inteiro(r::NumeroArquivo, "número do arquivo");

    TgbTitulo modelo;
    modelo.Cedente.ContaBancaria.Banco.setCodigo(header.texto(r::Banco));
    modelo.Cedente.Nome = header.texto(r::NomeCedente).trimmed();

    TgbTituloList lidos;
    for (int i = 1; i < total - 1; ++i) {
        if (!Retorno[i].startsWith(u'1')) continue;   // only details ("1") carry titles
        TgbTitulo t = modelo;
        LeDetalhe400(LinhaRetorno(Retorno[i], i + 1), t);
        lidos.Add(t);
    }
    EntregaRetorno(ACobranca, data, numero, lidos);
    return true;
}

} // namespace tulva::boleto
