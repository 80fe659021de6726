# Хариус (Thymallus thymallus)
system name:harius
name:Хариус
caught name:хариуса
maximal weight:1500
minimal weight:100
maximal depth:250
minimal depth:30
favourite depth:bottom-40:center-55:top-75
filter:3
status:1
force:4
endurance:110
accuracy:7
day activity:90
night activity:10
price:8
rate:100
valuable weight:200
power:30
experience:3
exp rate:30
<!nsd
Ручейник:90:bio
Муха:96:bio
Кузнечик:85:bio
Короед:70:bio
Червь:60:bio
Икра:75:bio
Мормыш:70:bio
blesna s:80:vertush
nsd!>
<!bit
rezkiy
tychki
!bit>
<!pr
!pr>
end!Version-1.5
