// The modality window's own rules: PIX key, Banrisul's save, the show step's writes.
#include "payables/modality/RegrasJanelaModalidade.h"

#include "payables/modality/CodigosDigitados.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

// Key types other than "01" and "03", an empty type included, take any character. The type is
// compared untrimmed, so it must arrive as the bare two-character code.
bool AceitaTeclaChave(const QString& tipoChave, QChar tecla, bool retrocesso)
{
    if (tipoChave != QLatin1StringView(kChaveTelefone) && tipoChave != QLatin1StringView(kChaveCpfCnpj)) return true;
    // Backspace has to be let through explicitly because it falls outside the '0' to '9' range.
    return retrocesso || (tecla >= u'0' && tecla <= u'9');
}

std::optional<QString> PrefixoTelefone(const QString& tipoChave, const QString& texto)
{
    // The length test keeps the prefix from being added twice: "1" becomes "+551", whose four
    // characters no longer match when the next key lands.
    if (tipoChave != QLatin1StringView(kChaveTelefone) || texto.size() != 1 || !texto.at(0).isDigit()) return std::nullopt;
    return u"+55"_s + texto;
}

QString RecusaChavePix(const QString& tipoChave, const QString& chave)
{
    const QString t = chave.trimmed();
    // An empty key passes whatever its type, so the memo can be left blank; for Banrisul,
    // RecusaGravaBanrisul asks for the key when the row is saved.
    if (t.isEmpty()) return {};
    if (tipoChave == QLatin1StringView(kChaveEmail) && !t.contains(u'@'))
        return u"O padrão do Tipo Chave E-mail está incorreto\r\nFavor verificar."_s;
    // Only the trimmed length is tested: 11 or 14 characters pass, 12 are refused.
    if (tipoChave == QLatin1StringView(kChaveCpfCnpj) && t.size() != 11 && t.size() != 14)
        return u"Tipo Chave CPF/CNPJ precisa conter 11 ou 14 caracteres!\r\nFavor verificar."_s;
    return {};
}

const QString kSomentePixBanrisul = u"Atenção: Somente é permitido PIX para Forma de Lançamento = \"Transferências via PIX\""_s;

DecisaoCompensacaoBanrisul ClicaCompensacaoBanrisul(bool grupoHabilitado, int itemBanrisul, const QString& modalidade, bool edicao)
{
    DecisaoCompensacaoBanrisul d;
    const bool pixEscolhido = itemBanrisul == 2;
    const bool pix = modalidade.trimmed() == u"45";
    // With the group disabled pixHabilitado stays nullopt, which tells the caller to leave the PIX
    // controls as they are rather than disable them.
    if (grupoHabilitado) d.pixHabilitado = pixEscolhido;
    // The clearing does not depend on the item clicked. With modality "41" on an edited row, a
    // click on PIX yields both these writes and the refusal; a click on another item yields the
    // writes alone. The invalid QVariant stands for an emptied column.
    if (!pix && edicao) d.escritas = {{u"CHAVE_PIX"_s, QVariant()}, {u"TIPO_CHAVE"_s, QVariant()}};
    d.recusa = pixEscolhido && !pix;
    return d;
}

QString RecusaGravaBanrisul(const QString& codigoCompensacao, const QString& modalidade, const QString& tipoChave,
                            const QString& chavePix)
{
    const bool pix = modalidade.trimmed() == u"45";
    // "009" is the stored code of the PIX channel; ClicaCompensacaoBanrisul applies the same rule
    // to the clicked item, so a row that reaches the save with this pair is still stopped.
    if (codigoCompensacao.trimmed() == u"009" && !pix)
        return kSomentePixBanrisul;
    if (pix && tipoChave.trimmed().isEmpty())
        return u"Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"Tipo PIX\" prenchido! "
               u"Por favor verifique"_s;
    // The missing type is refused before this test, because an empty type also differs from "05"
    // and would get the message about the key. Type "05" goes without a key.
    if (pix && tipoChave.trimmed() != QLatin1StringView(kChaveDadosBancarios) && chavePix.trimmed().isEmpty())
        return u"Atenção: para Forma de Lançamento = \"Transferências via PIX\" é obrigatório o campo \"CHAVE PIX\" prenchido! "
               u"Por favor verifique"_s;
    return {};
}

const std::vector<PadraoFornecedor> kPadroesFornecedor = {
    {"CODIGO_BANCO_FORNECEDOR", "CODIGO_BANCO"},
    {"CONTA_CORRENTE_FORNECEDOR", "CONTA_CORRENTE"},
    {"DIGITO_CONTA_FORNECEDOR", "DIGITO_CONTA_CORRENTE"},
    {"CODIGO_AGENCIA_FORNECEDOR", "CODIGO_AGENCIA"},
    {"DIGITO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA"},
};

std::vector<Escrita> PadroesFornecedor(const QVariantMap& linha, const QVariantMap& fornecedor)
{
    std::vector<Escrita> escritas;
    for (const PadraoFornecedor& p : kPadroesFornecedor) {
        const QString coluna = QString::fromLatin1(p.colunaLinha);
        // The row's own value wins over the register. A missing column and a null both read as
        // empty text and are filled, while a field holding only spaces counts as filled.
        if (!linha.value(coluna).toString().isEmpty()) continue;
        const QVariant v = fornecedor.value(QString::fromLatin1(p.colunaFornecedor));
        if (v.isNull() || v.toString().isEmpty()) continue;
        escritas.push_back({coluna, v.toString()});
    }
    return escritas;
}

std::vector<Escrita> LimpezaPix(const QString& modalidade, bool novaLinha)
{
    const QString m = modalidade.trimmed();
    const bool transferencia = m == u"45";
    // A new "47" row returns no writes at all, while "45" is cleared whether the row is new or
    // not.
    const bool qrCode = m == u"47" && !novaLinha;
    if (!transferencia && !qrCode) return {};
    std::vector<Escrita> e;
    for (const char* c : {"CODIGO_BANCO_FORNECEDOR", "BANCO_CREDITO", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR",
                          "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR"})
        e.push_back({QString::fromLatin1(c), QVariant()});
    // Besides the shared bank fields, each modality drops what identifies the other: a transfer
    // loses the QR code, a QR code row loses the key and its type.
    if (transferencia) e.push_back({u"PIX_QRCODE"_s, QVariant()});
    else {
        e.push_back({u"TIPO_CHAVE"_s, QVariant()});
        e.push_back({u"CHAVE_PIX"_s, QVariant()});
    }
    return e;
}

const std::vector<MembroChavePix> kMembrosChavePix = {
    {Pagina::Itau, true, false},
    {Pagina::Bradesco240, false, false},
    {Pagina::Sofisa, false, false},
    {Pagina::Banrisul, false, true},
};

const QString kPerguntaAtualizaFornecedor =
    QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no cadastro do fornecedor?");
const QString kFalhaAtualizaFornecedor = QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!");
const QString kDadosAtualizados = QStringLiteral("Dados atualizados!");

bool AtualizaChavePixFornecedor(int bancoPagador, const QString& modalidade)
{
    const QString m = modalidade.trimmed();
    return (bancoPagador == 341 || bancoPagador == 237 || bancoPagador == 41 || bancoPagador == 637) &&
           (m == QLatin1String("45") || m == QLatin1String("47"));
}

bool ContaFornecedorValida(const QString& agencia, const QString& conta)
{
    const auto digitos = [](const QString& t) {
        const QString s = t.trimmed();
        if (s.isEmpty()) return false;
        // The loop would accept empty text, hence the test before it. Any separator fails the
        // value: "1234-5" is refused.
        for (QChar c : s)
            if (!c.isDigit()) return false;
        return true;
    };
    return digitos(agencia) && digitos(conta);
}

QString TextoLuzLeitor(bool aberto)
{
    return aberto ? QStringLiteral("Leitor CodBar ativado") : QStringLiteral("Leitor CodBar desativado");
}

const QString kAvisoLeitorSemBanco = QStringLiteral("Atenção!\r\nInforme o Banco da Modalidade para Ler o Codbar!");

QString EditDoLeitor(int bancoModalidade, const QString& leiautePagfor, const QString& modalidade)
{
    const Pagina pagina = PaginaDoBanco(bancoModalidade, leiautePagfor);
    if (pagina == Pagina::Nenhuma) return {};
    // Two cases fall through to the page's own code edit: modality "11" on a page without the bill
    // sub-page, and a bank with no entry among the utility and tax members.
    if (modalidade.trimmed() == QLatin1String("11") && !NomeElemento(pagina, Elemento::SubCTB).isEmpty())
        if (const MembroContaTributo* m = MembroContaTributoDoBanco(bancoModalidade)) return QString::fromLatin1(m->codigo);
    return NomeElemento(pagina, Elemento::EditCodigoBarra);
}

} // namespace tulva::payables::modality
