// The frame every CNAB 400 writer follows.
#include "collection_files/remessa/EscritorCnab400.h"

#include "collection_files/base/Rotinas7.h"
#include "collection_files/remessa/ConsultasRemessa.h"
#include "platform/DatabaseError.h"
#include "platform/Database.h"
#include "platform/Dataset.h"
#include "platform/Database.h"
#include "platform/DatabaseError.h"
#include "platform/Query.h"

#include <algorithm>

namespace tulva::cob::remessa {

void TestaLayout(const GeracaoRemessa& geracao, const QString& destino, std::initializer_list<int> admitidos)
{
    TestaLayout(geracao, destino, destino, admitidos);
}

void TestaLayout(const GeracaoRemessa& geracao, const QString& destinoCnab240, const QString& destino,
                 std::initializer_list<int> admitidos)
{
    if (geracao.indiceLayout == 0)
        RecusaLayout(QStringLiteral("Layout \"CNAB240\" não disponível para %1.").arg(destinoCnab240));
    if (std::find(admitidos.begin(), admitidos.end(), geracao.indiceLayout) == admitidos.end())
        RecusaLayout(QStringLiteral("Layout não disponível para %1.").arg(destino));
}

namespace {

LinhaRegistro Linha(const platform::Dataset& dados, int numero, int linhaDados, const ValoresFixos& fixos)
{
    LinhaRegistro linha = LinhaRegistro::DoDataset(dados, numero, linhaDados);
    if (!fixos.isEmpty()) {
        auto daConsulta = std::move(linha.coluna);
        linha.coluna = [daConsulta, &fixos](const QString& nome) {
            const auto fixo = fixos.constFind(nome);
            return fixo != fixos.cend() ? *fixo : daConsulta(nome);
        };
    }
    return linha;
}

} // namespace

LayoutRegistro HeaderCnab400(const Valor& banco)
{
    return LayoutRegistro("0", {
        InicioHeaderCnab400(),
        {27,  46,  Forma::Brancos,        Col("IDENTIFICACAO_EMPRESA_COBRANCA")},
        {47,  76,  Forma::Brancos,        Col("NOME_EMPRESA", Primeiros(30) | kNome)},
        {77,  94,  Forma::Brancos,        banco, "banco"},
        {95,  100, Forma::Zeros,          Col("DATA_REMESSA")},
        {101, 394, Forma::Brancos,        Vazio()},
        {395, 400, Forma::Igual,          Fixo("000001")},
    });
}

LayoutRegistro Detalhe444(const LayoutRegistro& detalhe)
{
    return LayoutRegistro(detalhe.nome() + QStringLiteral(" (CNAB 444)"), detalhe, {
        {401, 444, Forma::Zeros,          Col("CHAVE_ACESSO_NFE")},
    });
}

bool ContaCnab444(const LinhaRegistro& linha) { return Inteiro(linha, QStringLiteral("LAYOUT_REMESSA")) == 2; }

void PercorreLinhas(platform::Dataset& dados, const std::function<void(const LinhaRegistro& linha)>& porLinha)
{
    LeitorLinhas leitor(dados);
    int n = 1;
    for (platform::firstRow(dados); !dados.eof(); platform::nextRow(dados), ++n) porLinha(leitor.linha(0, n));
    platform::firstRow(dados);
}

namespace {

// The connection the remittance query reads on (the library's DBXConnection).
platform::Connection& ConexaoDaRemessa(const GeracaoRemessa& geracao)
{
    const auto* consulta = qobject_cast<const platform::Query*>(geracao.qryRemessaCNAB400);
    return consulta && consulta->database() ? consulta->database()->connection() : DBXConnection();
}

} // namespace

platform::Result ConsultaDaRemessa(const GeracaoRemessa& geracao, const QString& sql, const platform::Params& params)
{
    platform::Connection& banco = ConexaoDaRemessa(geracao);
    try {
        platform::Transaction leitura(banco);
        platform::Result resultado = banco.exec(sql, params);
        leitura.commit();
        return resultado;
    } catch (const platform::DatabaseError& erro) {
        if (erro.sqlState() == QLatin1String(kRecusaNossoNumero)) throw RemessaRecusada(erro.message());
        throw;
    }
}

Valor NomeEmpresaOuBanco()
{
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("TIPO_CNPJ_REMESSA")) == u"E"; },
              Col("NOME_EMPRESA", Primeiros(30) | kNome), Col("NOME_BANCO", Primeiros(30) | kNome));
}

const std::vector<Campo>& SacadoCnab400(NomeSacado nome)
{
    static const auto campos = [](NomeSacado n) {
        std::vector<Campo> c = {
            {219, 220, Forma::Zeros,   Col("TIPO_INSCRICAO_CLIENTE")},
            {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
        };
        if (n == NomeSacado::Trinta) {
            c.push_back({235, 264, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(30) | kNome)});
            c.push_back({265, 274, Forma::Brancos, Vazio()});
        } else {
            c.push_back({235, 274, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(40) | kNome)});
        }
        c.insert(c.end(), {
            {275, 314, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
            {315, 326, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
            {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
            {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
            {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
        });
        return c;
    };
    static const std::vector<Campo> trinta = campos(NomeSacado::Trinta);
    static const std::vector<Campo> quarenta = campos(NomeSacado::Quarenta);
    return nome == NomeSacado::Trinta ? trinta : quarenta;
}

LinhaRegistro ComColuna(const LinhaRegistro& linha, const QString& nome, const QString& valor)
{
    LinhaRegistro com = linha;
    com.coluna = [daLinha = linha.coluna, nome, valor](const QString& coluna) { return coluna == nome ? valor : daLinha(coluna); };
    return com;
}

LayoutRegistro TrailerCnab400(ContagemTrailer contagem)
{
    return LayoutRegistro("9", {
        {1, 1, Forma::Igual, Fixo("9")},
        {2, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Zeros,
         contagem == ContagemTrailer::Sequencia ? Sequencia() : Col("TOTAL_LINHAS"),
         "TOTAL_LINHAS"},
    });
}

void GravaCnab400(const QString& caminho, platform::Dataset& dados, const LayoutRegistro& header,
                  const RegistrosDaLinha& registros, const LayoutRegistro& trailer,
                  std::initializer_list<int> larguras, const ValoresFixos& fixos)
{
    ArquivoBanco arquivo(caminho, larguras);
    platform::firstRow(dados);
    arquivo.grava(header, Linha(dados, 1, 0, fixos));
    for (int n = 1; !dados.eof(); platform::nextRow(dados), ++n) registros(arquivo, Linha(dados, 0, n, fixos));
    platform::firstRow(dados);
    arquivo.grava(trailer, Linha(dados, 0, 0, fixos));
    arquivo.conclui();
}

MensagensRemessa::MensagensRemessa(const GeracaoRemessa& geracao, int bancoMensagem, const Filtro& comMensagem)
{
    std::vector<qint64> titulos;
    QString primeiro;
    PercorreLinhas(*geracao.qryRemessaCNAB400, [&](const LinhaRegistro& linha) {
        if (!comMensagem(linha)) return;
        if (titulos.empty()) primeiro = linha.titulo;
        titulos.push_back(Inteiro(linha, QStringLiteral("CHAVE")));
    });
    if (titulos.empty()) return;
    try {
        mensagens_.emplace(ConexaoDaRemessa(geracao), bancoMensagem, titulos);
    } catch (const platform::DatabaseError& erro) {
        throw RemessaRecusada(QStringLiteral("Não foi possível montar a mensagem do boleto do título %1: %2").arg(primeiro, erro.message()));
    }
}

QString MensagensRemessa::mensagem(const LinhaRegistro& linha) const
{
    if (!mensagens_) return {};
    return mensagens_->MontaMensagemBoleto(Inteiro(linha, QStringLiteral("CHAVE")),
                                           Numero(linha, QStringLiteral("VALOR_ABATIMENTO")) / 100);
}

void SeparaTexto(QChar separador, const QString& texto, QStringList& lista)
{
    lista.clear();
    if (!texto.contains(separador)) {
        lista << texto;
        return;
    }
    QString resto = texto;
    for (qsizetype p = resto.indexOf(separador); p >= 0; p = resto.indexOf(separador)) {
        // Trimmed before the "*" goes, so "A *" keeps its blank when "*" is the separator.
        QString pedaco = resto.left(p + 1).trimmed();
        pedaco.remove(u'*');
        if (!pedaco.isEmpty()) lista << pedaco;
        resto.remove(0, p + 1);
    }
    if (!resto.isEmpty()) lista << resto;
}

Valor Aceite(const QString& naoAceito)
{
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S"; }, Fixo("A"), Fixo(naoAceito));
}

bool ImprimeSacador(const LinhaRegistro& linha) { return Inteiro(linha, QStringLiteral("IMPRIME_SACADOR_AVALISTA")) == 1; }

Valor DoSegundoDigito(const char* coluna)
{
    const QString nome = QString::fromLatin1(coluna);
    return Calc([nome](const LinhaRegistro& l) {
        const QString texto = l.coluna(nome);
        return texto.startsWith(u'0') ? texto.mid(1) : texto;
    });
}

Campo InicioHeaderCnab400(const char* servico, const char* codigoServico)
{
    return {1, 26, Forma::Igual,
            Fixo(QStringLiteral("01REMESSA") + QString::fromLatin1(codigoServico) + QString::fromLatin1(servico).leftJustified(15)),
            QStringLiteral("servico")};
}

Valor AceitePelaInicial()
{
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")).left(1).toUpper() == u"S"; },
              Fixo("A"), Fixo("N"));
}

Valor ComoInteiro(const QString& coluna)
{
    return Calc([coluna](const LinhaRegistro& l) { return QString::number(Arredondado(Numero(l, coluna), l, coluna)); });
}

Valor ZerosOuBrancos(std::function<bool(const LinhaRegistro&)> condicao, const QString& coluna, int largura, Trato trato)
{
    return Calc([condicao = std::move(condicao), coluna, largura, trato](const LinhaRegistro& l) {
        return condicao(l) ? Preenche(l, coluna, Forma::Zeros, largura, trato) : QString(largura, u' ');
    });
}

bool DescontoLevaAbatimento(const LinhaRegistro& linha)
{
    return Inteiro(linha, QStringLiteral("POSSUE_APENAS_INST_ABATIMENTO")) == 0 && Inteiro(linha, QStringLiteral("TIPO_COBRANCA")) == 2;
}

long long DescontoMaisAbatimento(const LinhaRegistro& linha)
{
    return Inteiro(linha, QStringLiteral("VALOR_DESCONTO")) + Inteiro(linha, QStringLiteral("VALOR_ABATIMENTO"));
}

QString DescontoLido(const LinhaRegistro& linha)
{
    return QString::number(DescontoLevaAbatimento(linha) ? DescontoMaisAbatimento(linha) : Inteiro(linha, QStringLiteral("VALOR_DESCONTO")));
}

QString AbatimentoLido(const LinhaRegistro& linha)
{
    return QString::number(DescontoLevaAbatimento(linha) ? 0 : Inteiro(linha, QStringLiteral("VALOR_ABATIMENTO")));
}

QString EspecieBoleto(const LinhaRegistro& linha)
{
    const QString especie = linha.coluna(QStringLiteral("ESPECIE_BOLETO"));
    if (especie == u"DM") return QStringLiteral("01");
    if (especie == u"NP") return QStringLiteral("02");
    return QStringLiteral("99");
}

namespace {

const LayoutRegistro kNota("4", {
    {1,   1,   Forma::Igual,          Fixo("4")},
    {2,   16,  Forma::Brancos,        Col("NOTA_SAIDA", Primeiros(15))},
    {17,  29,  Forma::Zeros,          Col("VALOR_TOTAL_NOTA_FORMATADO")},
    {30,  37,  Forma::Brancos,        Col("DATA_EMISSAO_NOTA", Primeiros(8))},
    {38,  81,  Forma::Brancos,        Col("CHAVE_ACESSO_NFE")},
    {82,  394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Zeros,          Sequencia()},
});

// The second and third slots: the number blank, the value in valor's form, date and key in
// the form of the rest.
LayoutRegistro VagasVazias(Forma valor, Forma resto)
{
    return kNota.trocando({
        {82,  96,  Forma::Brancos,        Vazio()},
        {97,  109, valor,                 Vazio()},
        {110, 117, resto,                 Vazio()},
        {118, 161, resto,                 Vazio()},
        {162, 176, Forma::Brancos,        Vazio()},
        {177, 189, valor,                 Vazio()},
        {190, 197, resto,                 Vazio()},
        {198, 241, resto,                 Vazio()},
        {242, 394, Forma::Brancos,        Vazio()},
    });
}

} // namespace

const LayoutRegistro kRegistroAvalista("5", {
    {1,   1,   Forma::Igual,          Fixo("5")},
    {2,   121, Forma::Brancos,        Vazio()},
    {122, 123, Forma::Zeros,          Col("TIPO_INSCRICAO_EMPRESA", Primeiros(2))},
    {124, 137, Forma::Zeros,          Col("INSCRICAO_EMPRESA", Primeiros(14))},
    {138, 177, Forma::Brancos,        Col("LOGRADOURO_SACADOR", Primeiros(40) | kNome)},
    {178, 189, Forma::Brancos,        Col("BAIRRO_SACADOR", Primeiros(12) | kNome)},
    {190, 197, Forma::Zeros,          Col("CEP_SACADOR", Primeiros(8) | kSemAcentos)},
    {198, 212, Forma::Brancos,        Col("CIDADE_SACADOR", Primeiros(15) | kNome)},
    {213, 214, Forma::Brancos,        Col("ESTADO_SACADOR", Primeiros(2) | kNome)},
    {215, 394, Forma::Brancos,        Vazio()},
    {395, 400, Forma::Zeros,          Sequencia()},
});

const LayoutRegistro& RegistroNota(VagasNota vagas)
{
    static const LayoutRegistro valorEmZeros = VagasVazias(Forma::Zeros, Forma::Brancos);
    static const LayoutRegistro emZeros = VagasVazias(Forma::Zeros, Forma::Zeros);
    switch (vagas) {
    case VagasNota::Brancas: return kNota;
    case VagasNota::ValorEmZeros: return valorEmZeros;
    case VagasNota::EmZeros: return emZeros;
    }
    return kNota;
}

} // namespace tulva::cob::remessa
