// The checks before a payable's modality row is written, one ordered table over the row.
#include "payables/modality/RegrasLinhaModalidade.h"

#include "frame/Digitos.h"
#include "frame/Texto.h"


namespace tulva::payables::modality {

namespace {

using Recusa = RecusaLinhaModalidade;
using Resultado = std::optional<Recusa>;

// A missing column and a null both come back as empty text, so the checks below need no separate
// test for presence.
QString texto(const QVariantMap& l, const char* coluna) { return l.value(QString::fromLatin1(coluna)).toString(); }
// A missing or unreadable value counts as 0.
double numero(const QVariantMap& l, const char* coluna) { return l.value(QString::fromLatin1(coluna)).toDouble(); }
// Blank or non-numeric text gives 0, which matches none of the banks tested below; "001" and "1"
// both give 1.
int banco(const QVariantMap& l) { return texto(l, "CODIGO_BANCO_MODALIDADE").trimmed().toInt(); }
// The text is not trimmed, so comparisons with codes such as "45" are exact; modalidadeNumero
// trims and drops the leading zero, turning "05" into 5.
QString modalidade(const QVariantMap& l) { return texto(l, "MODALIDADE_PAGAMENTO"); }
int modalidadeNumero(const QVariantMap& l) { return modalidade(l).trimmed().toInt(); }
// Both ends belong to the range.
bool entre(int m, int de, int ate) { return m >= de && m <= ate; }
bool umDe(const QString& m, std::initializer_list<const char*> codigos)
{
    for (const char* c : codigos)
        if (m == QLatin1String(c)) return true;
    return false;
}

Recusa recusa(Recusa::Dialogo dialogo, const QString& mensagem, Recusa::Foco foco = Recusa::Foco::Nenhum)
{
    // The check's name stays empty here; ChecaLinhaModalidade fills it in when it receives the
    // refusal.
    return Recusa{{}, dialogo, mensagem, foco};
}
Recusa aviso(const char* mensagem) { return recusa(Recusa::Dialogo::Aviso, QString::fromUtf8(mensagem)); }
Recusa erro(const char* mensagem) { return recusa(Recusa::Dialogo::Erro, QString::fromUtf8(mensagem)); }

// TIPO_CONTA "1" or "2" of the supplier register is written "01" or "02" for a PIX row.
void contaPix(QVariantMap& l)
{
    const QString conta = texto(l, "TIPO_CONTA");
    // Running this twice is harmless, since "01" and "02" no longer match. Other values, empty
    // included, are left for the callers to judge.
    if (conta == u"1" || conta == u"2") l[QStringLiteral("TIPO_CONTA")] = QStringLiteral("0") + conta;
}

bool vazio(const QVariantMap& l, const char* coluna) { return texto(l, coluna).isEmpty(); }

// The PIX key's own checks, the same at 237 and 341.
Resultado chavePix(QVariantMap& l)
{
    const QString tipo = texto(l, "TIPO_CHAVE");
    const QString chave = texto(l, "CHAVE_PIX");
    // This comes first so that the format tests below never judge an empty key for a chosen type.
    // A key without a type passes here and is caught by the required-field test of pix237 or
    // pix341.
    if (!tipo.isEmpty() && chave.isEmpty()) return aviso("O tipo de chave está marcado, necessário informar a chave pix.");
    if (tipo == u"02" && !chave.contains(u'@')) return erro("O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar.");
    if (tipo == u"03" && chave.trimmed().size() != 14 && chave.trimmed().size() != 11)
        return erro("Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar.");
    contaPix(l);
    return std::nullopt;
}

Resultado pix237(QVariantMap& l)
{
    if (modalidade(l) == u"45") {
        // The key's own checks run before the required-field test, so a malformed key gets its
        // specific message instead of the general one.
        if (auto r = chavePix(l)) return r;
        if (vazio(l, "TIPO_CHAVE") || vazio(l, "CHAVE_PIX") || vazio(l, "TIPO_CONTA") || vazio(l, "FINALIDADE_DOC"))
            return aviso("Os Campos: Tipo de Chave, Chave Pix, Tipo de Conta e Tipo de serviço são obrigatórios para a "
                         "modalidade 45.\r\nFavor Verificar!");
    } else if (modalidade(l) == u"47") {
        // A QR code row carries no key to check, so only the account type is normalised before the
        // required fields are tested.
        contaPix(l);
        if (vazio(l, "PIX_QRCODE") || vazio(l, "TIPO_CONTA") || vazio(l, "FINALIDADE_DOC"))
            return aviso("Os Campos: Pix QR-CODE, Tipo de Conta e Tipo de serviço são obrigatórios para a modalidade "
                         "47.\r\nFavor Verificar!");
    }
    return std::nullopt;
}

Resultado pix341(QVariantMap& l)
{
    if (modalidade(l) == u"45") {
        if (auto r = chavePix(l)) return r;
        // Unlike pix237, an empty TIPO_CONTA is accepted here in both modalities, although a "1"
        // or "2" is still rewritten.
        if (vazio(l, "TIPO_CHAVE") || vazio(l, "CHAVE_PIX") || vazio(l, "FINALIDADE_DOC"))
            return aviso("Os Campos: Tipo de Chave, Chave Pix e Tipo de serviço são obrigatórios para a modalidade "
                         "45.\r\nFavor Verificar!");
    } else if (modalidade(l) == u"47") {
        contaPix(l);
        if (vazio(l, "PIX_QRCODE") || vazio(l, "FINALIDADE_DOC"))
            return aviso("Os Campos: Pix QR-CODE e Tipo de serviço são obrigatórios para a modalidade 47.\r\nFavor "
                         "Verificar!");
    }
    return std::nullopt;
}

// Step one, by paying bank: the PIX fields and the favoured party's document.
Resultado favorecido(QVariantMap& l, const ContextoLinhaModalidade& c)
{
    const int m = modalidadeNumero(l);
    auto documento = [&] { return ValidaDocumentoFavorecido(l, c.validarCnpjCpf); };
    switch (banco(l)) {
    case 237:
        if (auto r = pix237(l)) return r;
        return documento();
    case 399:
        // FINALIDADE_DOC is compared as a number, so "22" with surrounding spaces also skips the
        // document.
        if (texto(l, "FINALIDADE_DOC").trimmed().toInt() == 22) return std::nullopt;
        return documento();
    case 1:
        if (m == 11 || entre(m, 16, 18) || entre(m, 21, 24)) return std::nullopt;
        return documento();
    case 275:
        if (entre(m, 16, 18) || entre(m, 22, 27)) return std::nullopt;
        return documento();
    case 409:
        if (entre(m, 5, 7)) return std::nullopt;
        return documento();
    case 341:
        // The listed modalities skip only the document; the PIX checks below still run for them.
        // In the other cases of this switch an exempt modality ends the step.
        if (!(entre(m, 16, 19) || m == 22 || m == 25 || m == 27 || m == 28))
            if (auto r = documento()) return r;
        return pix341(l);
    default:
        // A blank bank also ends here without a refusal and is left to bancoPagador later in the
        // table. Bank 756 has its document checked in sicoob instead.
        return std::nullopt;
    }
}

// The rows may not cover more than the title's net amount, both at cents.
Resultado valorAPagar(QVariantMap& l, const ContextoLinhaModalidade& c)
{
    // An edited row is already part of valorTotal, so its former value comes out before the new
    // one goes in. With a total of 900, 100 of it settled, and a net amount of 1000, the base is
    // 800: a new row may hold up to 200, and a row that held 300 may rise to 500.
    const double base = c.valorTotal - c.valorModalidadeBaixada;
    const double total = c.insercao ? base + numero(l, "VALOR") : base - c.valorAnterior + numero(l, "VALOR");
    // Rounding both sides keeps binary fractions from refusing an exact match: 0.1 + 0.2 against
    // 0.3 passes.
    if (ArredondaCentavos(c.valorLiquido) < ArredondaCentavos(total))
        return recusa(Recusa::Dialogo::Aviso, QStringLiteral("O valor a pagar não pode ser maior que o valor do título!"),
                      Recusa::Foco::Valor);
    return std::nullopt;
}

// The value a typed boleto carries must be one of the title's.
Resultado valorBoleto(QVariantMap& l, const ContextoLinhaModalidade& c)
{
    // The bank exempted here is the favoured party's, not the paying bank.
    if (texto(l, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() == 33) return std::nullopt;
    const double documento = ArredondaCentavos(numero(l, "VALOR_DOCUMENTO"));
    // Without a positive document value there is nothing to compare, so the row passes.
    if (!(documento > 0)) return std::nullopt;
    auto centavos = [](double v) { return QString::number(v, 'f', 2); };
    const QString boleto = centavos(documento);
    // Matching one of the three amounts is enough. The comparison is on two-decimal text, so 150
    // and 150.004 both read "150.00" and agree.
    for (double v : {c.valor, c.valorAberto, c.valorAtualizado})
        if (centavos(v) == boleto) return std::nullopt;
    return recusa(Recusa::Dialogo::Aviso,
                  QStringLiteral("Atenção! O valor aberto do título é diferente do valor contido na linha digitável do "
                                 "Boleto. Verifique!"),
                  Recusa::Foco::Modalidade);
}

// Bradesco's modality 31 is paid to the account as the bank knows it: its agency and account
// digits are the bank's own, written here (a remainder of 1 is "P").
Resultado digitosBradesco(QVariantMap& l, const ContextoLinhaModalidade&)
{
    // Only the favoured party's bank and the modality decide; the paying bank plays no part.
    if (texto(l, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt() != 237 || modalidade(l) != u"31") return std::nullopt;
    const QString conta = texto(l, "CONTA_CORRENTE_FORNECEDOR");
    // Separators are refused before any digit is derived, so the calculation below never receives
    // a dot or a hyphen from the account.
    if (conta.contains(u'.') || conta.contains(u'-'))
        return recusa(Recusa::Dialogo::Aviso, QStringLiteral("Atenção! A Conta Corrente informada(") + conta
                                                  + QStringLiteral(") possui caracteres especiais. Verifique o cadastro de Entidades!"));
    // Both digits replace whatever the row held, typed values included, and reach the caller as
    // writes when they differ from it.
    l[QStringLiteral("DIGITO_AGENCIA_FORNECEDOR")] = frame::DigitoContaBradesco(texto(l, "CODIGO_AGENCIA_FORNECEDOR"));
    l[QStringLiteral("DIGITO_CONTA_FORNECEDOR")] = frame::DigitoContaBradesco(conta);
    return std::nullopt;
}

Resultado bancoPagador(QVariantMap& l, const ContextoLinhaModalidade&)
{
    // The steps before this one let a blank bank through, so the refusal belongs here, ahead of
    // the checks that choose their rule by paying bank.
    if (texto(l, "CODIGO_BANCO_MODALIDADE").trimmed().isEmpty()) return erro("É necessário informar o Banco! ");
    return std::nullopt;
}

Resultado mesmoBanco(QVariantMap& l, const ContextoLinhaModalidade&)
{
    const int b = banco(l);
    const QString m = modalidade(l);
    const int fornecedor = texto(l, "CODIGO_BANCO_FORNECEDOR").trimmed().toInt();
    if (b == 399) {
        // A blank supplier bank reads as 0 and therefore differs from 399: it is refused for this
        // group of modalities but passes the different-bank group below.
        if (umDe(m, {"01", "02", "05", "07", "34", "30"}) && fornecedor != b)
            return aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do mesmo banco");
        if (umDe(m, {"03", "31"}) && fornecedor == b)
            return aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas de bancos diferentes");
    } else if (b == 409 && umDe(m, {"02", "03", "04"}) && fornecedor != 409) {
        return aviso("Atenção! Esta modalidade de pagamento só é permitida entre contas do banco 409-Unibanco!.");
    }
    return std::nullopt;
}

Resultado codigoBarra33(QVariantMap& l, const ContextoLinhaModalidade&)
{
    // This step corrects and never refuses: for paying bank 33 a barcode survives only in
    // modalities 11, 30 and 31, and is emptied in the others.
    if (banco(l) == 33 && !umDe(modalidade(l), {"11", "30", "31"})) l[QStringLiteral("CODIGO_BARRA_BOLETO")] = QVariant();
    return std::nullopt;
}

// A dated bill of modality 11 needs its barcode and both dates; an empty CODIGO_BANCO takes the
// paying bank.
Resultado boletoDatado(QVariantMap& l)
{
    // The bank default is written before the modality is tested, so it reaches rows of every
    // modality that get this far, not just the dated bills.
    if (texto(l, "CODIGO_BANCO").trimmed().isEmpty()) l[QStringLiteral("CODIGO_BANCO")] = texto(l, "CODIGO_BANCO_MODALIDADE");
    if (modalidade(l) != u"11") return std::nullopt;
    auto semData = [&](const char* coluna) {
        const QVariant v = l.value(QString::fromLatin1(coluna));
        // A date is missing when the column is absent, is null, or holds something that does not
        // convert to a valid date.
        return !v.isValid() || v.isNull() || !v.toDate().isValid();
    };
    if (vazio(l, "CODIGO_BARRA_BOLETO"))
        return erro("Atenção! É obrigatório o preenchimento do código de barras. Por favor verique.");
    if (semData("DATA_VENCIMENTO_BOLETO"))
        return erro("Atenção! É obrigatório o preenchimento da data vencimento Por favor verique.");
    if (semData("DATA_PAGAMENTO_BOLETO"))
        return erro("Atenção! É obrigatório o preenchimento da data pagamento Por favor verique.");
    return std::nullopt;
}

Resultado bradescoCnab240(QVariantMap& l, const ContextoLinhaModalidade& c)
{
    // The layout text must match exactly; under another layout a 237 row gets neither the
    // CODIGO_BANCO default nor the barcode and date requirements.
    if (banco(l) != 237 || c.leiautePagfor != u"CNAB 240") return std::nullopt;
    return boletoDatado(l);
}

Resultado sicoob(QVariantMap& l, const ContextoLinhaModalidade& c)
{
    if (banco(l) != 756) return std::nullopt;
    // The switch in favorecido has no case for 756, so the document is checked here. It comes late
    // in the table, and a refusal on the amount or the boleto is therefore reported first.
    if (auto r = ValidaDocumentoFavorecido(l, c.validarCnpjCpf)) return r;
    if (auto r = boletoDatado(l)) return r;
    if (modalidade(l) != u"16") {
        // These four columns are kept only for modality 16; a row changed to another modality has
        // them emptied.
        for (const char* coluna : {"NUMERO_REFERENCIA_TRIBUTO", "CODIGO_PARAMETRO_PAG_INSS", "DESCRICAO_PARAMETRO_PAG_INSS",
                                   "ID_PARAMETRO_PAGAMENTO_INSS"})
            l[QString::fromLatin1(coluna)] = QVariant();
    }
    return std::nullopt;
}

} // namespace

double ArredondaCentavos(double valor) { return frame::ArredondaDecimais(2, valor); }

double ValorNovaLinha(double valorAtualizado, double valorTotal, double valorModalidadeBaixada)
{
    // The new row is offered what the unsettled rows leave open: an updated value of 1000, a total
    // of 700 and 200 of it settled give 1000 - (700 - 200) = 500. The result is neither rounded
    // nor kept from going below zero.
    return valorAtualizado - (valorTotal - valorModalidadeBaixada);
}

double ValorCarteira(double valorLiquidoHoje, double totalBaixasSemModalidade)
{
    return valorLiquidoHoje - totalBaixasSemModalidade;
}

std::optional<RecusaLinhaModalidade> ValidaDocumentoFavorecido(const QVariantMap& l, bool validarCnpjCpf)
{
    if (!validarCnpjCpf) return std::nullopt;
    const QString documento = texto(l, "CNPJ_CPF_FAVORECIDO").trimmed();
    // A row with neither name nor document passes, as it names no favoured party; either one
    // filled in makes the document subject to validation.
    if (texto(l, "RAZAO_SOCIAL_FAVORECIDO").trimmed().isEmpty() && documento.isEmpty()) return std::nullopt;
    // Only exactly "J" selects the CNPJ rule. Any other type, an empty one included, is validated
    // as a CPF.
    if (texto(l, "TIPO_PESSOA_FAVORECIDO") == u"J") {
        if (documento.isEmpty() || !frame::CNPJValido(documento)) return erro("CNPJ do Favorecido inválido !");
    } else if (!frame::CPFValido(documento)) {
        return erro("CPF do Favorecido inválido !");
    }
    return std::nullopt;
}

const std::vector<ChecagemLinhaModalidade>& ChecagensLinhaModalidade()
{
    // The order is part of the behaviour: the first refusal is the one reported, and a check sees
    // the values written by those above it. Moving an entry can change the message shown for a row
    // with several problems.
    static const std::vector<ChecagemLinhaModalidade> checagens = {
        {"Favorecido e PIX", favorecido},
        {"Valor a pagar", valorAPagar},
        {"Valor do boleto", valorBoleto},
        {"Dígitos Bradesco", digitosBradesco},
        {"Banco pagador", bancoPagador},
        {"Mesmo banco", mesmoBanco},
        {"Código de barras 33", codigoBarra33},
        {"Bradesco CNAB 240", bradescoCnab240},
        {"SICOOB", sicoob},
    };
    return checagens;
}

DecisaoLinhaModalidade ChecaLinhaModalidade(const QVariantMap& linha, const ContextoLinhaModalidade& contexto)
{
    DecisaoLinhaModalidade d;
    // The checks write into this copy, while linha stays untouched as the reference for working
    // out the writes at the end.
    QVariantMap l = linha;
    for (const ChecagemLinhaModalidade& c : ChecagensLinhaModalidade()) {
        // The first refusal ends the run with escritas still empty, so corrections made by earlier
        // checks are dropped along with the copy.
        if (auto r = c.aplica(l, contexto)) {
            r->checagem = QString::fromUtf8(c.nome);
            d.recusa = std::move(r);
            return d;
        }
    }
    for (auto it = l.cbegin(); it != l.cend(); ++it) {
        const QVariant antes = linha.value(it.key());
        // Only real changes are returned: TIPO_CONTA "1" turned into "01" gives one write, a
        // column set to the value it had gives none. The contains test is needed for a column
        // absent from the row and set to an invalid QVariant, as codigoBarra33 may do, because
        // value() returns an equal invalid QVariant for it.
        if (!linha.contains(it.key()) || antes != it.value()) d.escritas.push_back({it.key(), it.value()});
    }
    return d;
}

} // namespace tulva::payables::modality
