// The rules of return processing as plain functions (see DecisaoRetorno.h).
#include "collection_files/retorno/DecisaoRetorno.h"

#include "platform/Field.h"
#include "platform/Numbers.h"
#include "settlement/Liquidacao.h"

namespace tulva::cob::retorno {

using platform::Currency;

namespace {

Currency ou0(const Valor& v) { return v.value_or(Currency()); }
bool positivo(const Valor& v) { return v && *v > Currency(); }
QString numeroTexto(double v) { return QString::number(v, 'g', 15); }

// The database's IS DISTINCT FROM for a number, and for a text.
bool numeroDiferente(const QVariant& a, const QVariant& b)
{
    if (platform::isNull(a) || platform::isNull(b)) return platform::isNull(a) != platform::isNull(b);
    return a.toDouble() != b.toDouble();
}

bool textoDiferente(const QVariant& a, const QVariant& b)
{
    if (platform::isNull(a) || platform::isNull(b)) return platform::isNull(a) != platform::isNull(b);
    return a.toString() != b.toString();
}

// Dates of the year 1900 or before are no dates.
QDateTime dataValida(const QDateTime& d) { return d.isValid() && d.date().year() > 1900 ? d : QDateTime(); }

// An amount rounded to cents, as the abatement's complement holds it ("10.00").
Currency centavos(Currency v)
{
    const std::int64_t passo = Currency::kScale / 100;
    const std::int64_t u = v.units();
    const std::int64_t resto = u % passo;
    std::int64_t r = u - resto;
    if (2 * resto >= passo) r += passo;
    else if (2 * resto <= -passo) r -= passo;
    return Currency::fromUnits(r);
}

QString textoCentavos(Currency v)
{
    const std::int64_t c = centavos(v).units() / (Currency::kScale / 100);
    const std::int64_t abs = c < 0 ? -c : c;
    return QStringLiteral("%1%2.%3").arg(c < 0 ? QStringLiteral("-") : QString()).arg(abs / 100).arg(abs % 100, 2, 10, QLatin1Char('0'));
}

} // namespace

void RespostasProcessamento::sim(PerguntaProcessamento pergunta)
{
    (pergunta == PerguntaProcessamento::Processar ? processar : continuarComBaixados) = true;
}

PassoProcessamento ProximoPassoProcessamento(const SituacaoRetorno& s, const RespostasProcessamento& respostas)
{
    using Tipo = PassoProcessamento::Tipo;
    if (s.processadoOuIgnorado)
        return {Tipo::Advertencia, QStringLiteral("ATENÇÃO: Não é possível processar um retorno já processado ou ignorado!")};
    if (!respostas.processar)
        return {Tipo::Pergunta, QStringLiteral("Deseja realmente processar os títulos importados?"),
                PerguntaProcessamento::Processar};
    const bool web = s.tipoRemessa == u"PM" || s.tipoRemessa == u"PA";
    if (s.tipoRemessa != u"TM" && !web) return {Tipo::Encerra, {}};
    if (!s.temItens)
        return {Tipo::Advertencia,
                QStringLiteral("Não existe nenhum título importado para processar o retorno.\r\rImporte algum "
                               "\"arquivo retorno\" para poder processá-lo !")};
    if (web) return {Tipo::Processa, {}};
    if (!s.temItemAtivo)
        return {Tipo::Advertencia, QStringLiteral("Não existe item Ativo para ser processado.\r\rVerifique se não foram "
                                                  "todos Ignorados/Excluído!")};
    if (s.temTituloBaixado && !respostas.continuarComBaixados)
        return {Tipo::Pergunta,
                QStringLiteral("O arquivo de retorno contém títulos já liquidados (títulos destacados em vermelho)! "
                               "Deseja continuar o processamento?"),
                PerguntaProcessamento::ContinuarComBaixados};
    return {Tipo::Processa, {}};
}

bool EstadoTitulo::operator==(const EstadoTitulo& o) const
{
    return !textoDiferente(numeroTituloBanco, o.numeroTituloBanco)
        && !textoDiferente(nossoNumeroCorrespondente, o.nossoNumeroCorrespondente)
        && !numeroDiferente(carteiraRetornoBanco, o.carteiraRetornoBanco)
        && !textoDiferente(identificadorTituloBanco, o.identificadorTituloBanco)
        && !numeroDiferente(retornadoCarteira, o.retornadoCarteira)
        && !textoDiferente(usuarioRetornoCarteira, o.usuarioRetornoCarteira)
        && platform::isNull(dataRetornoCarteira) == platform::isNull(o.dataRetornoCarteira)
        && (platform::isNull(dataRetornoCarteira) || dataRetornoCarteira.toDateTime() == o.dataRetornoCarteira.toDateTime())
        && dataBaixa == o.dataBaixa;
}

void AplicaNoTitulo(TituloProcessamento& titulo, const DecisaoItem& decisao)
{
    if (decisao.titulo) titulo.estado = *decisao.titulo;
    titulo.recebido += decisao.recebido;
}

LogItemRetorno DecideLogItem(const QDateTime& dataCredito, const QDateTime& dataMovimento, const Valor& desconto,
                             const QString& retornoDataBaixaTitulo, const QString& tipoDesconto,
                             const QVariant& motivo, const QVariant& liquidado, const QVariant& carteiraBanco)
{
    LogItemRetorno log;
    log.dataLiquidacao = retornoDataBaixaTitulo.trimmed() == u"C" ? dataCredito : dataMovimento;
    log.desconto = tipoDesconto == u"P" ? Currency() : std::max(ou0(desconto), Currency());
    log.motivo = motivo;
    log.liquidado = liquidado;
    log.carteiraBanco = carteiraBanco;
    return log;
}

bool ComplementoValido(const QString& tipoComplemento, const QVariant& complemento)
{
    const QString tipo = tipoComplemento.trimmed().toUpper();
    const QString texto = complemento.toString();
    const QString valor = texto.isEmpty() ? QStringLiteral("-") : texto.trimmed();
    if (tipo == u"D") return QDate::fromString(valor, QStringLiteral("dd/MM/yyyy")).isValid();
    if (tipo == u"N") return platform::parseNumber(valor, platform::DecimalComma::Point).has_value();
    return true;
}

int RetornaTitCartCobranca(const InstrucaoProcessamento& i, double tipoCobranca1, double tipoCobranca2)
{
    if (!i.temInstrucaoBanco) return 0;
    if (i.retornaTitCarteira != 1) return i.retornaTitCarteira;
    const bool difere1 = !platform::isNull(i.tipoCobranca1) && i.tipoCobranca1.toDouble() != tipoCobranca1;
    const bool difere2 = !platform::isNull(i.tipoCobranca2) && i.tipoCobranca2.toDouble() != tipoCobranca2;
    return difere1 || difere2 ? 0 : 1;
}

QString MensagemErroItem(const QString& obsImportacao, double titulo, const QString& erro)
{
    return QStringLiteral("%1 Chave Tit(%2)%3").arg(obsImportacao.trimmed(), numeroTexto(titulo), erro);
}

DecisaoItem DecideItemRetorno(const ItemProcessamento& item, const TituloProcessamento& titulo,
                              const InstrucaoProcessamento& instrucao, const BorderoProcessamento& bordero,
                              const RegrasRetorno& regras)
{
    using Resultado = DecisaoItem::Resultado;
    DecisaoItem d;
    const auto recusa = [&](const QString& erro) {
        d = DecisaoItem{};
        d.resultado = Resultado::Recusado;
        d.erro = erro;
        return d;
    };
    if (item.ignorado) {
        d.resultado = Resultado::Ignorado;
        if (item.titulo > 0)
            d.log = DecideLogItem(item.dataCredito, item.dataMovimento, item.valorDesconto, item.retornoDataBaixaTitulo,
                                  regras.tipoDesconto, QStringLiteral("Linha Ignorada"), 0, item.carteiraBanco);
        return d;
    }
    // A title outside the return (another company or bank), or none, is never settled.
    const bool doRetorno = titulo.existe && titulo.empresa == regras.empresa
        && (titulo.banco == regras.banco || titulo.bancoCorrespondente == regras.banco);
    if (item.titulo <= 0 || !doRetorno)
        return recusa(item.obsImportacao.trimmed().isEmpty() ? QStringLiteral("Título não encontrado no banco e empresa do retorno!")
                                                              : QStringLiteral("Título não processado."));

    // Held: a discount or an addition the company does not accept is left to the user. The three
    // kind tests ignore case; the "I" and "P" tests below take the setting as stored.
    const bool movBancario = item.executaMovBancario == 1;
    const Currency acrescimo = ou0(item.valorAcrescimo);
    d.retido = settlement::RetemMovimento({movBancario, ou0(item.valorTitulo), ou0(item.valorPago), acrescimo, item.vencido != 0},
                                          regras.tipoDesconto, regras.tipoAcrescimo);
    const bool parcialPorDesconto = regras.tipoDesconto == u"P" && positivo(item.valorDesconto);
    QVariant motivo;
    bool insereInstrucao = false, insereRecebimento = false, abatimento = false, parcial = false;
    if (d.retido) {
        motivo = acrescimo <= Currency() ? QStringLiteral("Titulo com desconto") : QStringLiteral("Titulo com acréscimo");
    } else {
        insereInstrucao = item.executaRetInstrucao == 1 && !item.instrucaoExistente;
        insereRecebimento = movBancario;
        abatimento = regras.tipoDesconto == u"I" && !item.instrucaoExistente;
        if (parcialPorDesconto) {
            parcial = true;
            motivo = QStringLiteral("Liquidação Parcial");
        }
    }
    const int liquidado = parcialPorDesconto ? 0 : (insereRecebimento ? 1 : 0);

    // A title in a borderô: the instruction may take it back to the collection wallet, and a
    // settling item takes the borderô's write-off type (of its factoring, or of the title's
    // wallet at its bank), received through the borderô when that type is a normal one and the
    // title did not go back to the wallet.
    QVariant retornaCarteira;
    if (titulo.bordero > 0) retornaCarteira = RetornaTitCartCobranca(instrucao, item.tipoCobranca1, item.tipoCobranca2);
    QVariant tipoBaixa = item.codigoTipoBaixa;
    bool fatura = false;
    if (insereRecebimento && titulo.bordero > 0) {
        const QString empresa = numeroTexto(item.codigoEmpresa.toDouble());
        if (!bordero.existe || (platform::isNull(bordero.factoring) && platform::isNull(bordero.banco)))
            return recusa(QStringLiteral(" Da empresa %1 está vinculado ao Borderô %2, que não tem Factoring nem Banco! "
                                         "Por favor, verifique!")
                              .arg(empresa, numeroTexto(titulo.bordero)));
        double tipo = 0;
        bool normal = false;
        if (platform::isNull(bordero.factoring)) {
            tipo = bordero.tipoBaixaCarteira;
            normal = bordero.tipoBaixaCarteiraNormal;
            if (tipo == 0)
                return recusa(QStringLiteral(" Da empresa %1  está vinculado a um Borderô negociado com o Banco %2 - %3, "
                                             "Carteira %4,  e não foi encontrado Tipo de Baixa configurada nos Parametros "
                                             "de Cobrança para a conta do Título! Por favor, verifique!")
                                  .arg(empresa, bordero.banco.toString(), bordero.nomeBanco.toString(),
                                       item.carteiraTitulo.toString()));
        } else {
            tipo = bordero.tipoBaixaFactoring;
            normal = bordero.tipoBaixaFactoringNormal;
            if (tipo == 0)
                return recusa(QStringLiteral(" Da empresa %1 está vinculado a um Borderô  negociado com a Factoring %2 - "
                                             "%3 , e não foi encontrado Tipo de Baixa configurada nos Parametros "
                                             "Financeiro, aba \"Negociação Desconto Títulos\"! Por favor, verifique!")
                                  .arg(empresa, bordero.factoring.toString(), bordero.razaoSocial.toString()));
        }
        fatura = titulo.estado.retornadoCarteira.toInt() == 1 ? false : normal;
        tipoBaixa = tipo;
    }

    // The complement of an instruction the occurrence reports must suit the instruction's kind;
    // a registry in error stops the whole run.
    if (item.executaRetInstrucao == 1 && !ComplementoValido(instrucao.tipoComplemento, item.complemento)) {
        d = DecisaoItem{};
        d.resultado = Resultado::ComplementoInvalido;
        return d;
    }

    // The title's bank number, its correspondent bank's number and wallet, its identifier at the
    // bank and its return to the collection wallet; a title written off when the run began gets
    // only its bank number, and no receipt.
    const bool baixado = titulo.baixadoNoInicio;
    EstadoTitulo novo = titulo.estado;
    if (item.atualizaNossoNumero == 1 && (platform::isNull(novo.numeroTituloBanco) || novo.numeroTituloBanco.toString() == u".")
        && novo.dataBaixa.isNull())
        novo.numeroTituloBanco = item.nossoNumero;
    if (!baixado) {
        if (platform::isNull(novo.nossoNumeroCorrespondente) && novo.dataBaixa.isNull()
            && (!platform::isNull(item.nossoNumeroCorrespondente) || numeroDiferente(novo.carteiraRetornoBanco, item.carteiraBanco))) {
            novo.nossoNumeroCorrespondente = item.nossoNumeroCorrespondente;
            novo.carteiraRetornoBanco = item.carteiraBanco;
        }
        if (!platform::isNull(item.identificadorTituloBanco) && platform::isNull(novo.identificadorTituloBanco))
            novo.identificadorTituloBanco = item.identificadorTituloBanco;
        if (!platform::isNull(retornaCarteira)) {
            novo.retornadoCarteira = retornaCarteira;
            novo.usuarioRetornoCarteira = regras.usuario.trimmed();
            novo.dataRetornoCarteira = regras.agora;
        }
    }

    if (insereInstrucao)
        d.instrucao = InstrucaoGravada{item.instrucao, platform::isNull(item.complemento) ? QStringLiteral("-") : item.complemento.toString().left(100),
                                       platform::isNull(item.motivoRejeicao) ? QVariant() : QVariant(item.motivoRejeicao.toString().left(1024)),
                                       regras.codigoUsuario};

    if (insereRecebimento && !baixado) {
        RecebimentoGravado r;
        r.fatura = fatura;
        r.tipoBaixa = tipoBaixa;
        // The account's rule for the write-off date: the credit date (and the operation's), or
        // the movement date. Dates of 1900 and before are none; with none the receipt is today's.
        QDateTime credito, operacao;
        if (item.retornoDataBaixaTitulo.trimmed() == u"C") {
            credito = dataValida(item.dataCredito);
            operacao = dataValida(item.dataOperacao);
        } else {
            credito = dataValida(item.dataMovimento);
        }
        if (credito.isNull() && operacao.isNull()) credito = regras.hoje.startOfDay();
        r.data = operacao.isNull() ? credito : operacao;
        r.dataMovimento = credito.isNull() ? operacao : credito;
        // A partial liquidation or an abatement receives what was paid, without a discount; else
        // the gross with the discount granted.
        const bool semDesconto = parcial || abatimento;
        r.bruto = semDesconto && positivo(item.valorDesconto) ? item.valorPago : item.valorBruto;
        r.liquido = item.valorPago;
        r.acrescimo = item.valorAcrescimo;
        r.contaAcrescimo = item.valorAcrescimo && *item.valorAcrescimo != Currency() ? item.contaAcrescimo1 : QVariant();
        r.desconto = semDesconto ? Valor(Currency()) : item.valorDesconto;
        const bool temDesconto = item.valorDesconto && (fatura ? *item.valorDesconto > Currency() : *item.valorDesconto != Currency());
        r.contaDesconto = !semDesconto && temDesconto ? item.contaDesconto1 : QVariant();
        r.historico = item.codigoHistorico;
        r.contaCorrente = item.contaCorrente;
        r.documento = item.numeroTitulo;
        r.especieMovimento = item.especieMovimento;
        r.empresa = item.codigoEmpresa;
        r.usuario = regras.usuario.trimmed();
        // The settlement rule over what the title had (the run knows its sum, counted as of this
        // receipt), this receipt and the abatement granted with it.
        using settlement::TipoRecebimento;
        const TipoRecebimento tipo = fatura ? TipoRecebimento::Fatura : TipoRecebimento::Titulo;
        settlement::TituloLiquidacao liquidacao{titulo.valor, titulo.abatimento,
                                                {{tipo, titulo.recebido, r.data, r.tipoBaixa, r.usuario},
                                                 {tipo, ou0(r.bruto), r.data, r.tipoBaixa, r.usuario}}};
        if (abatimento && positivo(item.valorDesconto)) {
            d.abatimento = InstrucaoGravada{regras.instrucaoAbatimento, textoCentavos(*item.valorDesconto), QVariant(),
                                            regras.codigoUsuario};
            liquidacao.recebimentos.append({TipoRecebimento::Abatimento, centavos(*item.valorDesconto), r.data, r.tipoBaixa, r.usuario});
        }
        const settlement::Liquidacao l = settlement::DecideLiquidacao(liquidacao);
        if (novo.dataBaixa.isNull() && l.baixado) novo.dataBaixa = l.dataBaixa;
        d.recebido = l.valorRecebido - titulo.recebido;
        d.valorRecebido = l.valorRecebido;
        d.recebimento = r;
    }
    if (!(novo == titulo.estado)) d.titulo = novo;
    d.log = DecideLogItem(item.dataCredito, item.dataMovimento, item.valorDesconto, item.retornoDataBaixaTitulo,
                          regras.tipoDesconto, motivo, liquidado, item.carteiraBanco);
    return d;
}

} // namespace tulva::cob::retorno
