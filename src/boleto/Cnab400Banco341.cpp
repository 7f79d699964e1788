// The CNAB 400 remittance and return of banks 341 and 653, one writer and one reader for both.
#include "boleto/Cnab400Banco341.h"

#include "boleto/Cobranca.h"
#include "boleto/PosicoesRetorno.h"
#include "boleto/RegistroArquivo.h"

#include "platform/Error.h"

namespace tulva::boleto {

namespace {

// The command code of the detail (positions 109-110); empty for an occurrence the layout has no
// command for.
QString CodigoComando(TTipoOcorrencia ocorrencia)
{
    // The empty result is a signal, not an error: GeraRemessaCnab400Banco341 tests it before it
    // builds the detail and refuses the title there. An occurrence is therefore accepted in a
    // remittance as soon as it has a case here, and a code must have exactly two characters to
    // fill its field.
    switch (ocorrencia) {
    case toRemessaRegistrar: return QStringLiteral("01");
    case toRemessaBaixar: return QStringLiteral("02");
    case toRemessaConcederAbatimento: return QStringLiteral("04");
    case toRemessaCancelarAbatimento: return QStringLiteral("05");
    case toRemessaAlterarVencimento: return QStringLiteral("06");
    case toRemessaAlterarNumeroControle: return QStringLiteral("08");
    case toRemessaProtestar: return QStringLiteral("09");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("18");
    case toRemessaDispensarJuros: return QStringLiteral("47");
    default: return {};
    }
}

// The species code of the detail (positions 148-149).
QString CodigoEspecie(TEspecieDocumento especie)
{
    // Several species share one code, so the way back is not exact: a rural promissory note leaves
    // as "02", and EspecieRetorno reads 2 as edNotaPromissoria. A species without a case goes out
    // as "99" rather than refusing the title.
    switch (especie) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao: return QStringLiteral("01");
    case edNotaPromissoria:
    case edNotaPromissoriaRural: return QStringLiteral("02");
    case edNotaSeguro: return QStringLiteral("03");
    case edMensalidadeEscolar: return QStringLiteral("04");
    case edRecibo: return QStringLiteral("05");
    case edContrato: return QStringLiteral("06");
    case edCosseguros: return QStringLiteral("07");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao: return QStringLiteral("08");
    case edLetraCambio: return QStringLiteral("09");
    case edNotaDebito: return QStringLiteral("13");
    default: return QStringLiteral("99");
    }
}

// The occurrence of a return detail from its code (positions 109-110).
TTipoOcorrencia OcorrenciaRetorno(qint64 codigo)
{
    // A code without a case does not refuse the file: it becomes toRetornoOutrasOcorrencias, so a
    // return with an occurrence unknown here can still be read to its end.
    switch (codigo) {
    case 2: return toRetornoRegistroConfirmado;
    case 3: return toRetornoRegistroRecusado;
    case 6:
    case 8: return toRetornoLiquidado;
    case 9: return toRetornoBaixado;
    case 11: return toRetornoTituloEmSer;
    case 12: return toRetornoAbatimentoConcedido;
    case 13: return toRetornoAbatimentoCancelado;
    case 14: return toRetornoVencimentoAlterado;
    case 16:
    case 17: return toRetornoComandoRecusado;
    case 19: return toRetornoRecebimentoInstrucaoProtestar;
    case 20: return toRetornoRecebimentoInstrucaoSustarProtesto;
    case 23: return toRetornoEncaminhadoACartorio;
    case 32: return toRetornoProtestado;
    case 34:
    case 45: return toRetornoDespesasProtesto;
    case 35:
    case 46: return toRetornoDespesasSustacaoProtesto;
    // The charges are listed one by one because their range has gaps that mean something else: 32
    // is a protest, 34 and 45 are protest expenses, 35 and 46 expenses of stopping one, and 31,
    // 47, 49 and 50 fall to the default.
    case 26: case 27: case 28: case 29: case 30:
    case 33:
    case 36: case 37: case 38: case 39: case 40: case 41: case 42: case 43: case 44:
    case 48:
    case 51: case 52: case 53: case 54: case 55: case 56: return toRetornoDebitoTarifas;
    default: return toRetornoOutrasOcorrencias;
    }
}

// The species of a return detail from its code (positions 174-175).
TEspecieDocumento EspecieRetorno(qint64 codigo)
{
    // Where CodigoEspecie folds two species into one code, the plain one is chosen: 1 gives
    // edDuplicataMercantil, not the one by indication. The 99 that the writer uses for the rest
    // comes back through the default as edOutros.
    switch (codigo) {
    case 1: return edDuplicataMercantil;
    case 2: return edNotaPromissoria;
    case 3: return edNotaSeguro;
    case 4: return edMensalidadeEscolar;
    case 5: return edRecibo;
    case 6: return edContrato;
    case 7: return edCosseguros;
    case 8: return edDuplicataServico;
    case 9: return edLetraCambio;
    case 13: return edNotaDebito;
    default: return edOutros;
    }
}

// An amount of the title in its 13 digits; a negative amount or one too wide refuses the title,
// in this writer's words.
QString Valor(const TgbTitulo& t, Money valor, const QString& campo)
{
    // The five amounts of Detalhe pass through here, so they share one width and one wording;
    // `campo` is the name of the amount that the message shows.
    return DinheiroTitulo(t, valor, 13, campo, u"%1 negativo ou maior que os %2 dígitos do campo");
}

// The account and the beneficiary's name come from the title passed in, which is the first of the
// list. Each detail repeats the account of its own title, so the header speaks for the first one
// only.
QString Cabecalho(const TgbTitulo& t, const TgbCobranca& cobranca)
{
    const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    // Each entry is the first position (counted from 1), the width and the text. The entries leave
    // no gap: 1 + 11 = 12, 12 + 15 = 27, and so on to 395 + 6 = 401, one past the end. A changed
    // width moves the start of every entry after it.
    return MontaRegistro(400, {
        {1,   11,  QStringLiteral("01REMESSA01")},
        {12,  15,  X(u"COBRANCA", 15)},
        {27,  4,   N(conta.CodigoAgencia, 4)},
        {31,  2,   QStringLiteral("00")},
        {33,  5,   N(conta.NumeroConta, 5)},
        {38,  1,   X(conta.DigitoConta, 1)},
        {39,  8,   Brancos(8)},
        {47,  30,  X(t.Cedente.Nome, 30)},
        {77,  3,   N(conta.Banco.Codigo(), 3)},
        {80,  15,  X(conta.Banco.Nome(), 15)},        // "BANCO INDUSVAL " for 653: cut, as the bank takes it
        {95,  6,   Data6(cobranca.DataArquivo.date())},
        {101, 294, Brancos(294)},
        {395, 6,   QStringLiteral("000001")},
    });
}

// `comando` must already be a code of the layout, since an empty one is refused by the caller and
// not here. `sequencia` is the record's own line in the file, where the header is 1 and the first
// detail 2.
QString Detalhe(const TgbTitulo& t, const QString& comando, int sequencia)
{
    const TgbContaBancaria& conta = t.Cedente.ContaBancaria;
    // The entries are evaluated in the order written, so with several bad amounts the title is
    // refused for the first: document value, then interest, discount, IOF and abatement. As in the
    // header, each start is the previous start plus its width, up to 395 + 6 = 401.
    return MontaRegistro(400, {
        {1,   1,   QStringLiteral("1")},
        {2,   2,   TipoInscricao(t.Cedente.TipoInscricao)},
        {4,   14,  N(t.Cedente.NumeroCPFCGC, 14)},
        {18,  4,   N(conta.CodigoAgencia, 4)},
        {22,  2,   QStringLiteral("00")},
        {24,  5,   N(conta.NumeroConta, 5)},
        {29,  1,   X(conta.DigitoConta, 1)},
        {30,  8,   Brancos(8)},
        {38,  25,  X(t.SeuNumero, 25)},
        {63,  8,   N(t.NossoNumero, 8)},
        {71,  13,  N(0, 13)},
        {84,  3,   N(t.Carteira, 3)},
        {87,  21,  Brancos(21)},
        {108, 1,   QStringLiteral("I")},
        {109, 2,   comando},
        {111, 10,  X(t.NumeroDocumento, 10)},
        {121, 6,   Data6(t.DataVencimento)},
        {127, 13,  Valor(t, t.ValorDocumento, QStringLiteral("valor do documento"))},
        {140, 3,   N(conta.Banco.Codigo(), 3)},
        {143, 5,   N(0, 5)},
        {148, 2,   CodigoEspecie(t.EspecieDocumento)},
        {150, 1,   QString(t.AceiteDocumento == adSim ? u'A' : u'N')},
        {151, 6,   Data6(t.DataDocumento)},
        {157, 4,   Brancos(4)},
        {161, 13,  Valor(t, t.ValorMoraJuros, QStringLiteral("valor de mora/juros"))},
        {174, 6,   Data6(t.DataDesconto)},                 // "000000" without a discount date
        {180, 13,  Valor(t, t.ValorDesconto, QStringLiteral("valor do desconto"))},
        {193, 13,  Valor(t, t.ValorIOF, QStringLiteral("valor do IOF"))},
        {206, 13,  Valor(t, t.ValorAbatimento, QStringLiteral("valor do abatimento"))},
        {219, 2,   TipoInscricao(t.Sacado.TipoInscricao)},
        {221, 14,  N(t.Sacado.NumeroCPFCGC, 14)},
        {235, 30,  X(t.Sacado.Nome, 30)},
        {265, 10,  Brancos(10)},
        {275, 40,  EnderecoRemessa(t.Sacado, 40)},
        {315, 12,  X(t.Sacado.Endereco.Bairro, 12)},
        {327, 8,   CepRemessa(t.Sacado.Endereco.CEP)},   // a five-digit CEP gets "000"
        {335, 15,  X(t.Sacado.Endereco.Cidade, 15)},
        {350, 2,   UfRemessa(t.Sacado.Endereco.Estado)},
        {352, 43,  Brancos(43)},
        {395, 6,   N(sequencia, 6)},
    });
}

// How this reader words a field it cannot read (%1 the field, %2 and %3 its positions, %4 what it
// holds).
constexpr QStringView kCampoIlegivel = u"%1 ilegível nas posições %2 a %3 (\"%4\")";

} // namespace

bool GeraRemessaCnab400Banco341(const RegrasBanco& banco, TgbCobranca& ACobranca, QStringList& Remessa)
{
    // The output is emptied before the first check and filled only at the end, from a local list.
    // A refusal halfway through the titles thus leaves no partial remittance, nor the lines of an
    // earlier one, in the caller's list.
    Remessa.clear();
    const TgbTituloList& titulos = ACobranca.Titulos();
    if (titulos.Count() == 0)
        throw platform::Error(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    QStringList linhas;
    linhas.reserve(titulos.Count() + 2);
    // The header, of the first title's account, goes in front once that title has been checked.
    linhas << QString();
    // One pass checks and writes each title, so the first bad one in list order stops the file.
    // Title k is numbered k + 2: three titles give details 2, 3 and 4, and the trailer takes 5,
    // which is Count() + 2.
    for (int k = 0; k < titulos.Count(); ++k) {
        const TgbTitulo& t = titulos.Items(k);
        // The bank is checked before any field is written, because the record of a title of
        // another bank would carry that bank's code inside this file.
        ConfereBancoTitulo(banco, t);
        const QString comando = CodigoComando(t.TipoOcorrencia);
        if (comando.isEmpty()) RecusaOcorrenciaRemessa(t);
        linhas << Detalhe(t, comando, k + 2);
    }
    // The empty string put in before the loop has kept index 0 free, so the header replaces it
    // without shifting the details.
    linhas.first() = Cabecalho(titulos.Items(0), ACobranca);
    linhas << Trailer400(titulos.Count() + 2);
    Remessa = std::move(linhas);
    // There is no false result: whatever stops the writer leaves as an exception.
    return true;
}

// The checks run from the outside in: the header's kind and bank, its fields, the trailer, then
// the details. Nothing but the cleared title list reaches ACobranca until EntregaRetorno at the
// end.
bool LeRetornoCnab400Banco341(const RegrasBanco& banco, TgbCobranca& ACobranca, const QStringList& Retorno)
{
    namespace p = retorno341;
    // Cleared ahead of every check, so that a refusal at any later point cannot leave the titles
    // of a previous file in place.
    ACobranca.Titulos().Clear();
    if (Retorno.isEmpty()) RecusaRetornoVazio();

    const LinhaRetorno header(Retorno.first(), 1, kCampoIlegivel);
    if (!header.eh(p::Identificacao, u"02RETORNO01COBRANCA"))
        throw platform::Error(ACobranca.NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança"));
    // One reader serves two banks, so the code in the header is compared with the rules that were
    // called: a 653 file given to the rules of 341 is refused.
    if (!header.eh(p::Banco, banco.Codigo())) RecusaBancoRetorno(banco);

    // The header's values wait in local variables. Stored in ACobranca at once, the date and
    // number would already be changed when a later detail is refused.
    const QString nomeCedente = header.texto(p::NomeCedente).trimmed();
    const QDate dataArquivo = header.data6(p::DataArquivo, "data do arquivo");
    const qint64 numeroArquivo = header.inteiro(p::NumeroArquivo, "número do arquivo");

    // The last record is the trailer; a file whose last line is anything else was cut short, and
    // the details it lost would go unnoticed. Blank lines after the trailer are no records.
    qsizetype ultima = Retorno.size() - 1;
    while (ultima > 0 && Retorno[ultima].trimmed().isEmpty()) --ultima;
    if (ultima == 0 || !Retorno[ultima].startsWith(u'9'))
        RecusaLinhaRetorno(int(ultima) + 1, QStringLiteral("o arquivo está incompleto: a última linha não é o registro trailer"));

    // Read into a list of its own, so that a refused line leaves no titles behind.
    TgbTituloList titulos;
    // Starts after the header and stops before the trailer, both already checked.
    for (qsizetype i = 1; i < ultima; ++i) {
        const QString& linha = Retorno[i];
        // Records of other types, and blank lines, are passed over before the length check, so
        // only details have to be 400 positions long.
        if (!linha.startsWith(u'1')) continue;
        const int numero = int(i) + 1;
        // Fields are cut by position, so a record that is too short or too long is refused before
        // any of them is read.
        if (linha.size() != 400)
            RecusaLinhaRetorno(numero, QStringLiteral("o registro tem %1 posições, e não 400").arg(linha.size()));
        const LinhaRetorno d(linha, numero, kCampoIlegivel);

        TgbTitulo t;
        t.Cedente.TipoInscricao = InscricaoRetorno(d.texto(p::TipoInscricao), u"01", u"02");
        t.Cedente.NumeroCPFCGC = d.texto(p::Documento);
        TgbContaBancaria& conta = t.Cedente.ContaBancaria;
        // The bank is set from the rules in use, which the header check has already matched to the
        // file.
        conta.Banco.setCodigo(banco.Codigo());
        conta.CodigoAgencia = d.texto(p::Agencia);
        conta.NumeroConta = d.texto(p::Conta);
        conta.DigitoConta = d.texto(p::DigitoConta);
        // The account number and its digit also serve as the beneficiary's code, so the report's
        // beneficiary code line shows the account for titles read here.
        t.Cedente.CodigoCedente = conta.NumeroConta;
        t.Cedente.DigitoCodigoCedente = conta.DigitoConta;
        t.Cedente.Nome = nomeCedente;
        // As they stand: the titles are found by these numbers exactly as they were sent.
        t.SeuNumero = d.texto(p::SeuNumero);
        t.NossoNumero = d.texto(p::NossoNumero);
        t.Carteira = d.texto(p::Carteira);
        t.TipoOcorrencia = OcorrenciaRetorno(d.inteiro(p::Ocorrencia, "código de ocorrência"));
        t.ValorDocumento = d.valor(p::Valor, "valor do título");
        // A blank species is taken as edOutros without being read as a number; one that is filled
        // in goes through the numeric reading and its checks.
        t.EspecieDocumento = d.texto(p::Especie).trimmed().isEmpty()
                                 ? edOutros
                                 : EspecieRetorno(d.inteiro(p::Especie, "espécie do título"));
        t.ValorDespesaCobranca = d.valor(p::DespesaCobranca, "valor da despesa de cobrança");
        t.ValorIOF = d.valor(p::Iof, "valor do IOF");
        t.ValorAbatimento = d.valor(p::Abatimento, "valor do abatimento");
        t.ValorDesconto = d.valor(p::Desconto, "valor do desconto");
        t.ValorMoraJuros = d.valor(p::Juros, "valor de mora/juros");
        t.ValorOutrosCreditos = d.valor(p::OutrosCreditos, "valor de outros créditos");
        t.DataCredito = d.data6(p::DataCredito, "data de crédito");   // zeros: no credit (no date)
        // The payer's document is not taken from the record, only the name, so no type of person
        // can be claimed. BlocoPessoa then prints the payer with the general label and no mask.
        t.Sacado.TipoInscricao = tiOutro;
        t.Sacado.Nome = d.texto(p::NomeSacado);
        titulos.Add(t);
    }

    // Reached only when every detail has been read, this is the single point where titles, date
    // and number are handed over together.
    EntregaRetorno(ACobranca, dataArquivo, numeroArquivo, titulos);
    return true;
}

} // namespace tulva::boleto
