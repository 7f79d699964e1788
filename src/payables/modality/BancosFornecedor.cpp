// The supplier-bank controls of the modality window's pages as data.
#include "payables/modality/BancosFornecedor.h"

#include "platform/Connection.h"

using namespace Qt::StringLiterals;

namespace tulva::payables::modality {

using enum Elemento;
using G = GuardaF3;

bool F3Atende(GuardaF3 guarda, bool editHabilitado, bool botaoHabilitado, bool botaoVisivel)
{
    switch (guarda) {
    case GuardaF3::Sempre: return true;
    case GuardaF3::EditHabilitado: return editHabilitado;
    case GuardaF3::BotaoHabilitado: return botaoHabilitado;
    case GuardaF3::BotaoHabilitadoVisivel: return botaoHabilitado && botaoVisivel;
    case GuardaF3::BotaoVisivel: return botaoVisivel;
    }
    return false;
}

const std::array<MembroPesquisaBanco, 28> kPesquisasBancoFornecedor = {{
    {Pagina::Brasil, SubTIT, "psqBancoBB", "dbtCodBancoFornBB", G::EditHabilitado, "dbtCodBancoFornBB", false},
    {Pagina::Brasil, SubCC, "psqBancoBB1", "dbeCodBancoForn", G::Sempre, "dbeCodBancoForn", false},
    {Pagina::Real, SubTIT, "psqBancoReal", "dbtCodBancoFornReal", G::EditHabilitado, "dbtCodBancoFornReal", false},
    {Pagina::Real, SubCC, "psqBancoReal1", "dbeCodBancoFornReal", G::BotaoHabilitado, "dbeCodBancoFornReal", false},
    {Pagina::Unibanco, SubTIT, "psqBancoUnb", "dbtCodBancoFornUnb", G::EditHabilitado, "dbtCodBancoFornUnb", false},
    {Pagina::Unibanco, SubCC, "psqBancoUnb1", "dbeCodBancoFornUnb", G::Sempre, "dbeCodBancoFornUnb", false},
    {Pagina::Citibank, SubTIT, "psqBancoCtb", "dbtCodBancoFornCtb", G::EditHabilitado, "dbtCodBancoFornCtb", false},
    {Pagina::Citibank, SubCC, "psqBancoCtb1", "dbeCodBancoFornCtb", G::Sempre, "dbeCodBancoFornCtb", false},
    {Pagina::Itau, SubTIT, "psqBancoItau", "dbtCodBancoFornItau", G::EditHabilitado, "dbtCodBancoFornItau", false},
    {Pagina::Itau, SubCC, "psqBancoItau1", "dbeCodBancoFornItau", G::Sempre, "dbeCodBancoFornItau", false},
    {Pagina::Santander, SubTIT, "psqBancoSantander", "dbtCodBancoFornSantander", G::EditHabilitado, "dbtCodBancoFornSantander", false},
    {Pagina::Santander, SubCC, "psqBancoSantander1", "dbeCodBancoFornSantander", G::Sempre, "dbeCodBancoFornSantander", false},
    {Pagina::Bradesco240, SubTIT, "psqBancoBradesco1", "dbtCodBancoFornBradesco", G::EditHabilitado, "dbtCodBancoFornBradesco", false},
    {Pagina::Bradesco240, SubCC, "psqBancoBradesco", "dbeCodBancoFornBradesco", G::Sempre, "dbeCodBancoFornBradesco", false},
    {Pagina::BradescoPagfor, PagforCC, "SpeedButton2", "DBEdit19", G::Sempre, "DBEdit19", false},
    // The DOC edit has no exit of its own: the account edit of the same field gives the name.
    {Pagina::BradescoPagfor, PagforDOC, "SpeedButton3", "DBEdit26", G::Sempre, "DBEdit19", true},
    {Pagina::BradescoPagfor, PagforTIT, "B_Banco_Pagfor", "edBanco", G::Sempre, "edBanco", false},
    {Pagina::BradescoPagfor, PagforDDA, "SpeedButton4", "DBEdit115", G::Sempre, "DBEdit115", false},
    {Pagina::Hsbc, SubCC, "SpeedButton8", "DBEdit6", G::Sempre, "DBEdit6", false},
    {Pagina::Hsbc, SubTIT, "SpeedButton10", "DBEdit13", G::Sempre, "DBEdit13", false},
    {Pagina::Sicoob, SubCC, "SpeedButton29", "DBEdit156", G::Sempre, "DBEdit156", false},
    {Pagina::Sicoob, SubTIT, "SpBBancoFornSicoob", "DBEdtCodBancoFornSicoob", G::Sempre, "DBEdtCodBancoFornSicoob", false},
    {Pagina::Sofisa, SubCC, "btnSofisaBancoFornecedor", "edtSofisaBancoFornecedor", G::Sempre, "edtSofisaBancoFornecedor", false},
    {Pagina::Sofisa, SubTIT, "btnSofisaBancoTT", "edtSofisaBancoFornecedorTT", G::Sempre, "edtSofisaBancoFornecedorTT", false},
    {Pagina::Banrisul, SubCC, "btnBanrisulBancoFornecedor", "edtBanrisulBancoFornecedor", G::Sempre, "edtBanrisulBancoFornecedor",
     false},
    {Pagina::Banrisul, SubTIT, "btnBanrisulBancoTT", "edtBanrisulBancoFornecedorTT", G::Sempre, "edtBanrisulBancoFornecedorTT",
     false},
    {Pagina::Safra, SubCC, "btnSafraBancoFornecedor", "edtSafraBancoFornecedor", G::Sempre, "edtSafraBancoFornecedor", false},
    {Pagina::Safra, SubTIT, "btnSafraBancoTT", "edtSafraBancoFornecedorTT", G::Sempre, "edtSafraBancoFornecedorTT", false},
}};

const MembroPesquisaBanco* PesquisaBancoDe(Pagina pagina, Elemento subPagina)
{
    for (const MembroPesquisaBanco& m : kPesquisasBancoFornecedor)
        if (m.pagina == pagina && m.subPagina == subPagina) return &m;
    return nullptr;
}

const QString kSqlBancosFornecedor =
    u"SELECT /*PRG #6018 */ NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM TULVA_FIN.BANCO WHERE NOME LIKE :WordSearch"_s;
const QString kSqlBancosPagadores =
    u"SELECT /*PRG #6018 */ NOME AS \"Nome\", CODIGO_BANCO AS \"Código\" FROM TULVA_FIN.BANCO "
    u"WHERE NOME LIKE :WordSearch AND REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL"_s;

const QString kBancoNaoEncontrado = u"Banco não encontrado. Verifique!"_s;
const QString kBancoFornecedorNaoLocalizado = u"Banco do Fornecedor não Localizado! Por favor, verifique!"_s;

const std::array<MembroSaidaConta, 14> kSaidasConta = {{
    {"dbeCodBancoForn", SaidaConta::B},
    {"dbeCodBancoFornReal", SaidaConta::A},
    {"dbeCodBancoFornUnb", SaidaConta::A},
    {"dbeCodBancoFornCtb", SaidaConta::A},
    {"dbeCodBancoFornItau", SaidaConta::A},
    {"dbeCodBancoFornSantander", SaidaConta::A},
    {"dbeCodBancoFornBradesco", SaidaConta::C},
    {"DBEdit156", SaidaConta::D},
    {"edtSofisaBancoFornecedor", SaidaConta::D},
    {"edtBanrisulBancoFornecedor", SaidaConta::D},
    {"edtSafraBancoFornecedor", SaidaConta::D},
    {"DBEdit19", SaidaConta::ESempre},
    {"DBEdit6", SaidaConta::ENaoVazio},
    {"DBEdit115", SaidaConta::EDda},
}};

bool Vazio(const QVariant& v) { return v.isNull() || v.toString().trimmed().isEmpty(); }

namespace {

QString Nome(const QVariant& nome) { return nome.isNull() ? QString() : nome.toString(); }

} // namespace

DecisaoSaidaConta SaiContaBanco(SaidaConta comportamento, const QVariant& codigo, const QString& texto,
                                const NomeDoBanco& nomeDoBanco)
{
    DecisaoSaidaConta d;
    const bool vazio = Vazio(codigo);
    const auto credito = [&](const QVariant& v) { d.escritas.push_back({u"BANCO_CREDITO"_s, v}); };
    switch (comportamento) {
    case SaidaConta::A:
    case SaidaConta::C:
        if (vazio) {
            credito(QVariant());
            break;
        }
        credito(Nome(nomeDoBanco(codigo)));
        if (comportamento == SaidaConta::C && d.escritas.back().valor.toString().isEmpty()) {
            d.erro = kBancoNaoEncontrado;
            d.foco = true;
        }
        break;
    case SaidaConta::B:
        if (vazio) break;
        credito(Nome(nomeDoBanco(codigo)));
        if (codigo.toDouble() == 1) d.escritas.push_back({u"CODIGO_COMPENSACAO"_s, QVariant()});
        break;
    case SaidaConta::D: {
        if (texto.trimmed().isEmpty()) break;
        const QString nome = Nome(nomeDoBanco(codigo));
        if (nome.isEmpty()) {
            d.erro = kBancoFornecedorNaoLocalizado;
            credito(QVariant());
            d.recusa = true;
        } else {
            credito(nome);
        }
        break;
    }
    case SaidaConta::ENaoVazio:
        if (vazio || codigo.toDouble() == 0) break;
        [[fallthrough]];
    case SaidaConta::ESempre:
    case SaidaConta::EDda:
        try {
            credito(vazio ? QString() : Nome(nomeDoBanco(codigo)));
        } catch (const std::exception&) {
        }
        if (comportamento == SaidaConta::EDda) d.painelDda = !vazio && codigo.toDouble() != 237;
        break;
    }
    return d;
}

const std::array<MembroSaidaBoleto, 13> kSaidasBoleto = {{
    {Pagina::Brasil, "dbtCodBancoFornBB", "lblBancoForn", "dbtTipoCodBarBB", "cadBanco", false, false},
    {Pagina::Real, "dbtCodBancoFornReal", "lblBancoFornReal", "dbtTipoCodBarReal", "SpeedButton15", false, false},
    {Pagina::Unibanco, "dbtCodBancoFornUnb", "lblBancoFornUnb", "dbtTipoCodBarUnb", "SpeedButton17", false, false},
    {Pagina::Citibank, "dbtCodBancoFornCtb", "lblBancoFornCtb", "dbtTipoCodBarCtb", "SpeedButton19", false, false},
    {Pagina::Itau, "dbtCodBancoFornItau", "lblBancoFornItau", "dbtTipoCodBarItau", "SpeedButton21", false, false},
    {Pagina::Santander, "dbtCodBancoFornSantander", "lblBancoFornSantander", "dbtTipoCodBarSantander", "SpeedButton14", false,
     false},
    {Pagina::Hsbc, "DBEdit13", "Label21", "dbtTipoCodBarHSBC", "SpeedButton11", false, false},
    {Pagina::BradescoPagfor, "edBanco", "lbbanco", "dbtTipoCodBar", "SpeedButton5", false, false},
    {Pagina::Bradesco240, "dbtCodBancoFornBradesco", "lblBancoFornBradesco", "dbtTipoCodBarBradesco", "SpeedButton25", false,
     true},
    {Pagina::Banrisul, "edtBanrisulBancoFornecedorTT", "LblBancoFornBanrisul", "edtBanrisulTipoCodBarraTT", "SpeedButton35", true,
     false},
    {Pagina::Safra, "edtSafraBancoFornecedorTT", "LblBancoFornSafra", "edtSafraTipoCodBarraTT", "btnCadastraBancoSafra", true,
     false},
    {Pagina::Sofisa, "edtSofisaBancoFornecedorTT", "LblBancoFornSofisa", "edtSofisaTipoCodBarraTT", "SpeedButton36", true, false},
    {Pagina::Sicoob, "DBEdtCodBancoFornSicoob", "LblBancoFornSicoob", "DBEdTipoCodBarSicoob", "SpeedButton31", true, false},
}};

const MembroSaidaBoleto* SaidaBoletoDe(Pagina pagina)
{
    for (const MembroSaidaBoleto& m : kSaidasBoleto)
        if (m.pagina == pagina) return &m;
    return nullptr;
}

DecisaoSaidaBoleto SaiBoletoBanco(const MembroSaidaBoleto& membro, const QVariant& codigo, const QString& texto,
                                  double novoCodBanco, const QVariant& idTipoCodBar, const NomeDoBanco& nomeDoBanco,
                                  const std::function<double(const QVariant& codigo)>& tipoPadrao)
{
    DecisaoSaidaBoleto d;
    const bool vazio = Vazio(codigo);
    if (!vazio) {
        if (membro.falhaDoNomeAparece) {
            d.rotulo = Nome(nomeDoBanco(codigo));
        } else {
            try {
                d.rotulo = Nome(nomeDoBanco(codigo));
            } catch (const std::exception&) {
            }
        }
    }
    if (membro.avisaNaoEncontrado && d.rotulo.isEmpty() && !vazio) {
        d.erro = kBancoNaoEncontrado;
        d.foco = true;
    }
    const double banco = codigo.toDouble();
    const bool outroBanco = !texto.trimmed().isEmpty() && banco != novoCodBanco;
    if (!outroBanco && !Vazio(idTipoCodBar)) return d;
    const double padrao = tipoPadrao(codigo);
    d.novoCodBanco = banco;
    if (padrao > 0) d.tipo = padrao;
    return d;
}

const QString kSqlBancoFornecedorPadrao = uR"(SELECT /*PRG #6018 */ COALESCE(
         (SELECT m.codigo_banco_fornecedor FROM tulva_fin.titulo_pagar_modalidade m
           WHERE m.id_titulo_pagar_modalidade = CAST(:titulo_modalidade AS numeric) LIMIT 1),
         f.codigo_banco,
         (SELECT c.codigo_banco FROM tulva_fin.conta_corrente_entidade c
           WHERE c.id_entidade = f.id_entidade AND c.ativa = 1
           ORDER BY c.id_conta_corrente_entidade LIMIT 1)) AS codigo_banco_fornecedor
  FROM tulva_fin.titulo_pagar t
  LEFT JOIN tulva_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
 WHERE t.sequencial_titulo_pagar = CAST(:titulo AS numeric))"_s;

std::optional<QVariant> BancoFornecedorPadrao(platform::Connection& banco, const QVariant& titulo, const QVariant& modalidade)
{
    const auto texto = [](const QVariant& v) { return Vazio(v) ? QVariant() : QVariant(v.toString()); };
    const platform::Result r = banco.exec(kSqlBancoFornecedorPadrao,
                                          {{u"titulo"_s, texto(titulo)}, {u"titulo_modalidade"_s, texto(modalidade)}});
    if (r.rowCount() == 0) return std::nullopt;
    return r.isNull(0, 0) ? QVariant(0.0) : QVariant(r.value(0, 0).toDouble());
}

const QString kBancoNaoLocalizado = u"Banco não Localizado! Por favor, verifique!"_s;

const std::array<MembroFavorecido, 5> kFavorecidosPessoaFisica = {{
    {Pagina::BradescoPagfor, "DBEdit32"},
    {Pagina::Sofisa, "edtSofisaFavorecido"},
    {Pagina::Banrisul, "edtBanrisulFavorecido"},
    {Pagina::Safra, "edtSafraFavorecido"},
    {Pagina::Hsbc, "DBEdit4"},
}};

const char* EditFavorecido(Pagina pagina)
{
    for (const MembroFavorecido& m : kFavorecidosPessoaFisica)
        if (m.pagina == pagina) return m.edit;
    return nullptr;
}

std::optional<QString> TipoPessoaAoSairDoNome(const QVariant& razaoSocial)
{
    if (Vazio(razaoSocial)) return std::nullopt;
    return u"F"_s;
}

std::optional<QString> TipoDocAoSairDaHora(const QVariant& campoLivre)
{
    const QString c = campoLivre.isNull() ? QString() : campoLivre.toString();
    if (c == u"C" || c == u"D") return std::nullopt;
    return u"C"_s;
}

const std::array<MembroLimpaContaTributo, 5> kLimpaContasTributos = {{
    {Pagina::Sicoob, "SpeedButton30", "SpeedButton32"},
    {Pagina::Sofisa, "btnCodBarraSofisaCtaTriComCodigoBarra", "btnSofisaCodBrrasLimpaLinhaDigitavel"},
    {Pagina::Banrisul, "SpeedButton39", "btnBanrisulCodBrrasLimpaLinhaDigitavel"},
    {Pagina::Bradesco240, "SpeedButton27", "SpeedButton13"},
    {Pagina::Santander, "SpeedButton24", "SpeedButton28"},
}};

const MembroLimpaContaTributo* LimpaContaTributoDe(Pagina pagina)
{
    for (const MembroLimpaContaTributo& m : kLimpaContasTributos)
        if (m.pagina == pagina) return &m;
    return nullptr;
}

} // namespace tulva::payables::modality
