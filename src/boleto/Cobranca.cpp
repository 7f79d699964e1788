// The collection component: the remittance and return files of its titles through their bank, and its report.
#include "boleto/Cobranca.h"

#include "boleto/RegrasBanco.h"
#include "boleto/TBoleto.h"
#include "boleto/TextoBoleto.h"

#include "bank_files/ArquivoBanco.h"
#include "platform/Ansi.h"
#include "platform/Error.h"
#include "platform/Field.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace tulva::boleto {

using platform::Error;

namespace {

// Finds a bank's file rules by class name, so "341" looks for "TgbBanco341". The code must have
// the form used in those names, which is why GerarRemessa fits it to three positions first. A bank
// without a class raises an error, so callers can use the reference without a null test.
const RegrasBanco& ClasseBanco(const QString& codigo)
{
    const RegrasBanco* regras = EncontraClasseBanco(QStringLiteral("TgbBanco") + codigo);
    if (!regras)
        throw Error(QStringLiteral("Processamento de arquivos remessa / retorno para o banco %1 não está disponível").arg(codigo));
    return *regras;
}

// The lines of a text file as a list of strings: CR LF, LF or a lone CR ends a line, and a line
// end at the end of the file adds no empty line. A file that begins with a Unicode byte-order
// mark is read in that encoding, any other in the system's code page (Windows-1252).
QStringList CarregaLinhas(const QString& caminho)
{
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(caminho, arquivo.errorString()));
    const QByteArray bytes = arquivo.readAll();
    // readAll returns the bytes it got even when reading stops on an error. Without this test a
    // partly read file would pass for a shorter one.
    if (arquivo.error() != QFileDevice::NoError)
        throw Error(QStringLiteral("Falha ao ler o arquivo %1: %2").arg(caminho, arquivo.errorString()));

    QString texto;
    // The detection gives a value only when the bytes begin with a mark. Without one the text is
    // taken as ANSI, where each byte is one character, so positions in the bank's record match
    // positions in the line.
    if (const auto codificacao = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decodifica(*codificacao);   // drops the mark itself
        texto = decodifica(bytes);
    } else {
        texto = platform::fromAnsi(bytes);
    }

    QStringList linhas;
    qsizetype inicio = 0;
    // Traced on "A", CR, LF, "B", LF: the CR at 1 closes "A", the LF at 2 is skipped and the next
    // line starts at 3; the LF at 4 closes "B" and the start becomes 5, the size of the text, so
    // nothing more is added. Blank lines inside the file are kept, so an index plus 1 is still the
    // line number that messages give.
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c != u'\r' && c != u'\n') continue;
        linhas << texto.mid(inicio, i - inicio);
        // CR LF counts as one line end. If the LF were not stepped over, an empty line would
        // follow each record.
        if (c == u'\r' && i + 1 < texto.size() && texto[i + 1] == u'\n') ++i;
        inicio = i + 1;
    }
    // Takes a last line that has no line end, such as a trailer written without one.
    if (inicio < texto.size()) linhas << texto.mid(inicio);
    return linhas;
}

// Gives the report's wording for an occurrence, whichever bank it came from: code 6 in a 341
// return becomes toRetornoLiquidado and prints as "O título foi liquidado". New occurrences need a
// case here to be named in the report.
QString TextoOcorrencia(TTipoOcorrencia ocorrencia)
{
    switch (ocorrencia) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento: return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento: return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto: return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto: return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados: return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento: return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar: return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto: return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado: return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado: return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros: return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca: return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    // An occurrence without a case still gets a line, so the report does not fail over it.
    default: return QStringLiteral("Outra ocorrência não identificada");
    }
}

QString Linha80(QChar c) { return QString(80, c); }

// Text made only of blanks counts as empty, since fields read from fixed-width records can arrive
// padded. Callers join several fields into one argument to ask whether any of them is filled.
bool Preenchido(const QString& texto) { return !texto.trimmed().isEmpty(); }

// The lines of a person (the beneficiary or the payer): name and document, address, bank account.
void BlocoPessoa(QStringList& r, const TgbPessoa& pessoa)
{
    // A CPF is eleven digits (three groups of three and two) and a CEP eight (five and three),
    // however many zeros the stored document has on its left.
    switch (pessoa.TipoInscricao) {
    case tiPessoaFisica:
        r << QStringLiteral(" Nome / CPF      : ") + pessoa.Nome + QStringLiteral(" / ")
                 + MascaraTextoBoleto(pessoa.NumeroCPFCGC, u"!###\\.###\\.###\\-##;0; ");
        break;
    case tiPessoaJuridica:
        r << QStringLiteral(" Nome / CNPJ     : ") + pessoa.Nome + QStringLiteral(" / ")
                 + MascaraTextoBoleto(pessoa.NumeroCPFCGC, u"!##\\.###\\.###\\/####\\-##;0; ");
        break;
    // With no known kind of document there is no mask to apply, so the number is printed as
    // stored.
    case tiOutro:
        r << QStringLiteral(" Nome / Inscrição: ") + pessoa.Nome + QStringLiteral(" / ") + pessoa.NumeroCPFCGC;
        break;
    }
    const TgbEndereco& e = pessoa.Endereco;
    // One filled field out of the seven is enough to print the line. The separators are fixed, so
    // with only a city they still appear around the empty places.
    if (Preenchido(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + e.Estado + e.CEP)) {
        r << QStringLiteral(" Endereço        : ") + e.Rua + u' ' + e.Numero + u' ' + e.Complemento + QStringLiteral(" - ")
                 + e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ") + e.Estado + QStringLiteral(" - ")
                 + MascaraTextoBoleto(e.CEP, u"#####\\-###;0; ");
    }
    const TgbContaBancaria& conta = pessoa.ContaBancaria;
    if (Preenchido(conta.Banco.Codigo())) {
        // Unlike ClasseBanco, a bank without rules is no error here: the line keeps its code and
        // account and leaves the name empty, so a report can list titles of a bank that this
        // program has no rules for.
        const RegrasBanco* regras = EncontraRegrasBanco(conta.Banco.Codigo());
        r << QStringLiteral(" Banco/Ag./Conta : ") + conta.Banco.Codigo() + u'-' + conta.Banco.Digito() + QStringLiteral(" - ")
                 + (regras ? regras->GetNomeBanco() : QString()) + QStringLiteral(" / ") + conta.CodigoAgencia.trimmed()
                 + QStringLiteral(" / ") + conta.NumeroConta.trimmed() + u'-' + conta.DigitoConta.trimmed();
    }
}

// The helpers below decide which lines appear: `data` drops an invalid date, `texto` a blank text
// and `positivo` an amount that is not above zero, while `valor` prints whatever it gets. The
// document value uses `valor`, so it appears even at zero.
void BlocoTitulo(QStringList& r, const TgbTitulo& t)
{
    auto data = [&](const char16_t* rotulo, const QDate& d) {
        if (d.isValid()) r << QString::fromUtf16(rotulo) + FormataDataBoleto(d);
    };
    auto valor = [&](const char16_t* rotulo, Money v) { r << QString::fromUtf16(rotulo) + FormataValorBoleto(v); };
    auto positivo = [&](const char16_t* rotulo, Money v) {
        // Negative amounts are dropped along with zero ones.
        if (v > Money()) valor(rotulo, v);
    };
    auto texto = [&](const char16_t* rotulo, const QString& s) {
        if (Preenchido(s)) r << QString::fromUtf16(rotulo) + s;
    };

    r << QString();
    r << QStringLiteral("Tipo ocorrência  : ") + TextoOcorrencia(t.TipoOcorrencia);
    texto(u"Motivo rejeição  : ", t.MotivoRejeicaoComando);
    texto(u"Seu número       : ", t.SeuNumero);
    if (Preenchido(t.NossoNumero)) {
        QString nossoNumero = t.NossoNumero;
        // The check digit is worked out by the title on request and joined to a copy, so the
        // stored number stays as it was. It is added only when the beneficiary's account asks for
        // it with exactly 1.
        if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1) nossoNumero += u'-' + t.DigitoNossoNumero();
        r << QStringLiteral("Nosso número     : ") + nossoNumero;
    }
    texto(u"Carteira         : ", t.Carteira);
    texto(u"Número documento : ", t.NumeroDocumento);
    data(u"Data documento   : ", t.DataDocumento);
    data(u"Data vencimento  : ", t.DataVencimento);
    data(u"Data ocorrência  : ", t.DataOcorrencia);
    data(u"Data crédito     : ", t.DataCredito);
    valor(u"Valor documento  : ", t.ValorDocumento);
    positivo(u"Despesa cobrança : ", t.ValorDespesaCobranca);
    data(u"Abatimento até   : ", t.DataAbatimento);
    positivo(u"Valor abatimento : ", t.ValorAbatimento);
    // The date changes what the amount is called: with a valid DataDesconto it is printed as a
    // discount per day up to that date, without one as a plain discount. The same field feeds both
    // lines, so just one of them appears.
    if (t.ValorDesconto > Money()) {
        if (t.DataDesconto.isValid()) {
            data(u"Desconto até     : ", t.DataDesconto);
            valor(u"Vr. desconto/dia : ", t.ValorDesconto);
        } else {
            valor(u"Valor desconto   : ", t.ValorDesconto);
        }
    }
    // The same split as for the discount: a valid DataMoraJuros makes the amount interest per day
    // from that date, otherwise it is printed as a single amount.
    if (t.ValorMoraJuros > Money()) {
        if (t.DataMoraJuros.isValid()) {
            data(u"Juros a partir de: ", t.DataMoraJuros);
            valor(u"Valor juros/dia  : ", t.ValorMoraJuros);
        } else {
            valor(u"Valor mora/juros : ", t.ValorMoraJuros);
        }
    }
    positivo(u"Outros acréscimos: ", t.ValorOutrosCreditos);
    positivo(u"Valor IOF        : ", t.ValorIOF);
    // Printed only for a title with a credit date; an occurrence that is no payment comes from the
    // 341 reader without one. For example, 100.00 with a 2.00 charge, a 5.00 discount and 1.00 of
    // interest, the other amounts being zero, gives 94.00.
    if (t.DataCredito.isValid()) {
        // What the bank credits: the IOF is the payer's, collected apart, and stays out.
        valor(u"Valor do crédito : ", t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto
                                          + t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas);
    }
    data(u"Protestar em     : ", t.DataProtesto);
    data(u"Baixar em        : ", t.DataBaixa);

    r << QStringLiteral("CEDENTE");
    BlocoPessoa(r, t.Cedente);
    // Code and digit are tested together, so the line appears if either is filled, and the hyphen
    // is printed even when one side is empty.
    if (Preenchido(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente))
        r << QStringLiteral(" Código cedente  : ") + t.Cedente.CodigoCedente.trimmed() + u'-'
                 + t.Cedente.DigitoCodigoCedente.trimmed();
    r << QStringLiteral("SACADO");
    BlocoPessoa(r, t.Sacado);
    // Joined before the test, so a list of nothing but blank instructions prints neither the
    // heading nor empty lines. The joined text goes in as one entry with line breaks inside, so an
    // entry of the report can span several lines.
    const QString instrucoes = t.Instrucoes.join(u'\n');
    if (Preenchido(instrucoes)) r << QStringLiteral("<INSTRUÇÕES>     :") << instrucoes;
    r << QString() << Linha80(u'-');
}

} // namespace

// The bank's rules build all the records in memory, and only then is the file written. The result
// is false when the rules decline and true once the file is in place; other failures leave as
// exceptions.
bool TgbCobranca::GerarRemessa()
{
    if (titulos_.Count() == 0)
        throw Error(QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    // A test remittance stays a test. Any other value, such as the tmRetorno left by LerRetorno on
    // the same object, becomes a normal remittance before the bank's writer runs.
    if (TipoMovimento != tmRemessa && TipoMovimento != tmRemessaTeste) TipoMovimento = tmRemessa;

    // The first title chooses the bank for the whole file. Fitting the code to three positions
    // fills it with zeros on the left, so "1" becomes "001", the form ClasseBanco needs.
    const QString codigo = AjustaTextoBoleto(titulos_.Items(0).Cedente.ContaBancaria.Banco.Codigo(), 3);
    QStringList linhas;
    // The rules run before the output file is set up, so a bank that gives false, or a title that
    // is refused, leaves an existing file at NomeArquivo as it was.
    if (!ClasseBanco(codigo).GerarRemessa(*this, linhas)) return false;

    // Written beside the target under a temporary name and renamed into place when whole: a
    // failure never leaves half a remittance where the bank's program picks it up. Every record
    // of a file has the width of its first.
    bank_files::ArquivoBanco arquivo(NomeArquivo, linhas.isEmpty() ? 0 : int(linhas.first().size()));
    for (const QString& linha : linhas) arquivo.gravaTexto(linha, QStringLiteral("do arquivo"));
    // This step puts the finished file under its final name, so it has to come after the last
    // record.
    arquivo.conclui();
    return true;
}

// Works out the layout and the bank from the first line alone, then hands all the lines to that
// bank's reader. False means too few lines or a reader that gives false; a missing file, a header
// of the wrong kind and a refused record raise errors.
bool TgbCobranca::LerRetorno()
{
    // Done before the file is even looked for, so no outcome leaves the titles of an earlier
    // return in the list.
    titulos_.Clear();
    if (!QFileInfo::exists(NomeArquivo)) throw Error(QStringLiteral("O arquivo %1 não foi localizado").arg(NomeArquivo));
    QStringList linhas = CarregaLinhas(NomeArquivo);
    // A useful return has a header, at least one record and a trailer, so two lines or fewer hold
    // nothing to read. This leaves with false before the layout and the movement type are touched.
    // Blank lines count here.
    if (linhas.size() <= 2) return false;

    const QString& primeira = linhas.first();
    QString codigo;
    // The width of the first line picks the layout, so it must be exact: one extra blank at its
    // end, 241 or 401 characters, makes the file neither layout.
    if (primeira.size() == 240) {
        LayoutArquivo = laCNAB240;
        // mid counts from 0, so this is position 143 of the record, where "2" marks a return. The
        // bank's code is in the first three positions.
        if (primeira.mid(142, 1) != u"2")
            throw Error(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
        codigo = primeira.left(3);
    } else if (primeira.size() == 400) {
        LayoutArquivo = laCNAB400;
        if (!primeira.startsWith(u"02RETORNO01COBRANCA"))
            throw Error(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
        // Positions 77 to 79, the same place where Cabecalho writes the bank's code in a 341
        // remittance.
        codigo = primeira.mid(76, 3);
    } else {
        LayoutArquivo = laOutro;
        throw Error(NomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
    }
    // Set only after the header has been accepted, so a file refused above leaves the movement
    // type as it was; LayoutArquivo has been set by then.
    TipoMovimento = tmRetorno;

    // The bank's reader decides: a bank that reads no returns gives false, and a refused file
    // leaves no titles, whatever the reader had read before the line it refused.
    try {
        // The lookup is inside the try as well, so a bank without file rules ends the same way as
        // a refused record: no titles, and the error passed on.
        return ClasseBanco(codigo).LerRetorno(*this, linhas);
    } catch (...) {
        titulos_.Clear();
        // Rethrows the same exception, so the caller gets the reader's own message with the line
        // it names.
        throw;
    }
}

// Lists the component as it stands, after a remittance or a return alike, and changes nothing.
// Without titles the result is just the heading between its two rules.
QStringList TgbCobranca::GerarRelatorio() const
{
    QStringList r;
    r << Linha80(u'=') << QString();
    r << QStringLiteral("Nome do arquivo  : ") + NomeArquivo;
    r << QStringLiteral("Número do arquivo: ") + QString::number(NumeroArquivo);
    // An invalid date leaves the label with nothing after it, so the heading keeps the same number
    // of lines.
    r << QStringLiteral("Data do arquivo  : ") + (DataArquivo.isValid() ? platform::textOf(DataArquivo) : QString());
    switch (LayoutArquivo) {
    case laCNAB240: r << QStringLiteral("Layout do arquivo: CNAB240"); break;
    case laCNAB400: r << QStringLiteral("Layout do arquivo: CNAB400"); break;
    case laOutro: r << QStringLiteral("Layout do arquivo: Outro"); break;
    }
    switch (TipoMovimento) {
    case tmRemessa: r << QStringLiteral("Tipo de movimento: Remessa"); break;
    case tmRetorno: r << QStringLiteral("Tipo de movimento: Retorno"); break;
    case tmRemessaTeste: r << QStringLiteral("Tipo de movimento: Remessa - Teste"); break;
    case tmRetornoTeste: r << QStringLiteral("Tipo de movimento: Retorno - Teste"); break;
    case tmOutro: r << QStringLiteral("Tipo de movimento: Outro"); break;
    }
    r << QString() << Linha80(u'=');
    for (int i = 0; i < titulos_.Count(); ++i) BlocoTitulo(r, titulos_.Items(i));
    return r;
}

} // namespace tulva::boleto
