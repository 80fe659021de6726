# Вьюн (Misgurnus fossilis)
system name:viun
name:Вьюн
caught name:вьюна
maximal weight:250
minimal weight:30
maximal depth:200
minimal depth:20
favourite depth:bottom-98:center-10:top-3
filter:2
status:0
force:1
endurance:40
accuracy:3
day activity:30
night activity:85
price:1
rate:50
valuable weight:50
power:6
experience:1
exp rate:6
<!nsd
Червь:96:bio
Мотыль:85:bio
Опарыш:55:bio
nsd!>
<!bit
drozh
utop
!bit>
<!pr
!pr>
end!Version-1.5
